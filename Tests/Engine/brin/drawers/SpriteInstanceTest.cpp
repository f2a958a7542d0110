/*
 * Checks what Vesk::WriteSpriteInstance stores for 2D and 3D sprite data. The tests write sprite
 * data and a current transform into a zeroed instance, then read its floats directly or send
 * points of the unit quad through the stored matrix with Place. Points are row vectors multiplied
 * from the left, so translation sits in the fourth row, which is floats 12 to 14 of myTransform.
 */
#include "Engine/brin/drawers/SpriteInstance.h"

#include "Engine/brin/math/Vector4.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>

using CommonUtilities::Vector2f;
using Vesk::Matrix4x4;
using Vesk::Sprite2DInstanceData;
using Vesk::SpriteInstance;
using Vesk::Vector4;

namespace
{
	// Where a corner of the unit quad (x 0..1, y -1..0) ends up.
	Vector2f Place(const SpriteInstance& anInstance, float aQuadX, float aQuadY)
	{
		Matrix4x4 transform;
		std::memcpy(transform.Data(), anInstance.myTransform, sizeof(anInstance.myTransform));
		// The w of 1 lets the fourth row take part; with 0 the translation would be lost and the
		// sprite's position could not be tested.
		const Vector4 point = Vector4{ aQuadX, aQuadY, 0.0f, 1.0f } * transform;
		return { point.x, point.y };
	}

	Sprite2DInstanceData MakeScaledSprite(Vector2f aPosition, Vector2f aPivot, Vector2f aSize, Vector2f aScale, float aRotation)
	{
		Sprite2DInstanceData sprite;
		sprite.myPosition = aPosition;
		sprite.myPivot = aPivot;
		sprite.mySize = aSize;
		sprite.myScale = aScale;
		sprite.myRotation = aRotation;
		return sprite;
	}
}

TEST(SpriteInstance, CornersFollowPivotSizeScaleAndRotation)
{
	// A quarter turn in radians, which sends an offset (x, y) to (-y, x).
	constexpr float Quarter = std::numbers::pi_v<float> / 2.0f;
	struct Case
	{
		const char* name;
		Sprite2DInstanceData sprite;
		Vector2f topLeft;
		Vector2f bottomRight;
	};
	// For "centred", half of 100 by 50 puts the top left 50 left of and 25 above (10, 20), at
	// (-40, 45). For the turn about the top left, the bottom-right offset (20, -10) becomes (10,
	// 20), and adding the position (5, 5) gives (15, 25).
	const Case cases[] = {
		{ "top-left pivot", MakeScaledSprite({ 10, 20 }, { 0, 0 }, { 100, 50 }, { 1, 1 }, 0), { 10, 20 }, { 110, -30 } },
		{ "centred", MakeScaledSprite({ 10, 20 }, { 0.5f, 0.5f }, { 100, 50 }, { 1, 1 }, 0), { -40, 45 }, { 60, -5 } },
		{ "scaled", MakeScaledSprite({ 0, 0 }, { 0, 0 }, { 10, 10 }, { 3, 2 }, 0), { 0, 0 }, { 30, -20 } },
		{ "bottom-right pivot", MakeScaledSprite({ 100, 100 }, { 1, 1 }, { 40, 20 }, { 1, 1 }, 0), { 60, 120 }, { 100, 100 } },
		// Positive angles turn counter-clockwise with y up: the top-left corner goes to the bottom left.
		{ "turned about the centre", MakeScaledSprite({ 0, 0 }, { 0.5f, 0.5f }, { 20, 20 }, { 1, 1 }, Quarter), { -10, -10 },
			{ 10, 10 } },
		{ "turned about the top left", MakeScaledSprite({ 5, 5 }, { 0, 0 }, { 20, 10 }, { 1, 1 }, Quarter), { 5, 5 }, { 15, 25 } },
	};
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.name);
		SpriteInstance instance{};
		Vesk::WriteSpriteInstance(testCase.sprite, Matrix4x4(), instance);
		// Quad y runs from 0 at the top to -1 at the bottom, while the pivot counts downwards from
		// 0 to 1. That is why the pivot's y is negated when it is placed further down.
		const Vector2f topLeft = Place(instance, 0.0f, 0.0f);
		const Vector2f bottomRight = Place(instance, 1.0f, -1.0f);
		EXPECT_NEAR(topLeft.x, testCase.topLeft.x, 1e-3f);
		EXPECT_NEAR(topLeft.y, testCase.topLeft.y, 1e-3f);
		EXPECT_NEAR(bottomRight.x, testCase.bottomRight.x, 1e-3f);
		EXPECT_NEAR(bottomRight.y, testCase.bottomRight.y, 1e-3f);
		// The pivot's own point of the quad always lands on the position.
		const Vector2f pivot = Place(instance, testCase.sprite.myPivot.x, -testCase.sprite.myPivot.y);
		EXPECT_NEAR(pivot.x, testCase.sprite.myPosition.x, 1e-3f);
		EXPECT_NEAR(pivot.y, testCase.sprite.myPosition.y, 1e-3f);
	}
}

TEST(SpriteInstance, CurrentTransformAppliesAfterTheSpritesOwn)
{
	Matrix4x4 shift;
	shift(4, 1) = 1000.0f;
	shift(4, 2) = -500.0f;
	SpriteInstance instance{};
	// The order shows because the sprite scales by its size. Were the shift applied first, its
	// 1000 would be multiplied by the width of 100 instead of being added to 10.
	Vesk::WriteSpriteInstance(MakeScaledSprite({ 10, 20 }, { 0, 0 }, { 100, 50 }, { 1, 1 }, 0), shift, instance);
	const Vector2f topLeft = Place(instance, 0.0f, 0.0f);
	EXPECT_FLOAT_EQ(topLeft.x, 1010.0f);
	EXPECT_FLOAT_EQ(topLeft.y, -480.0f);

	Vesk::Sprite3DInstanceData world;
	// Elements count from 1 and are stored row by row, so (4, 3) is float 3 * 4 + 2 = 14. The
	// shift has no z part, so the 7 must come through unchanged.
	world.myTransform(4, 3) = 7.0f;
	Vesk::WriteSpriteInstance(world, shift, instance);
	EXPECT_FLOAT_EQ(instance.myTransform[12], 1000.0f);
	EXPECT_FLOAT_EQ(instance.myTransform[13], -500.0f);
	EXPECT_FLOAT_EQ(instance.myTransform[14], 7.0f);
}

TEST(SpriteInstance, ColourBecomesLinearAndRectanglesAreReordered)
{
	Sprite2DInstanceData sprite;
	// Only the colour channels are converted: 0.5 gives ((0.5 + 0.055) / 1.055) ^ 2.4 = 0.2140,
	// while the same 0.5 in alpha stays.
	sprite.myColor = { 0.5f, 1.0f, 0.0f, 0.5f };
	const float uv[4] = { 0.25f, 0.0f, 0.75f, 0.5f };
	std::memcpy(sprite.myUVRect, uv, sizeof(uv));
	const float shaderRect[4] = { 0.1f, 0.2f, 0.3f, 0.4f };
	std::memcpy(sprite.myShaderRect, shaderRect, sizeof(shaderRect));

	SpriteInstance instance{};
	Vesk::WriteSpriteInstance(sprite, Matrix4x4(), instance);
	EXPECT_NEAR(instance.myColor[0], 0.2140f, 1e-4f);
	EXPECT_FLOAT_EQ(instance.myColor[1], 1.0f);
	EXPECT_FLOAT_EQ(instance.myColor[2], 0.0f);
	EXPECT_FLOAT_EQ(instance.myColor[3], 0.5f);
	// A byte comparison is enough for the rectangles, since their floats are moved and not
	// computed.
	EXPECT_EQ(std::memcmp(instance.myShaderRect, shaderRect, sizeof(shaderRect)), 0);
	// (u min, v max, u max, v min)
	const float reordered[4] = { 0.25f, 0.5f, 0.75f, 0.0f };
	EXPECT_EQ(std::memcmp(instance.myUVRect, reordered, sizeof(reordered)), 0);
}
