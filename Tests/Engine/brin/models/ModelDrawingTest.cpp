#include "ModelSceneFixture.h"

#include "ReferencePicture.h"
#include "Engine/brin/drawers/ModelDrawer.h"
#include "Engine/brin/loaders/ModelFactory.h"
#include "Engine/brin/math/MatrixFunctions.h"
#include "Engine/brin/models/Model.h"
#include "Engine/brin/models/WorldBox.h"
#include "Engine/brin/settings/AssetPaths.h"

#include <gtest/gtest.h>

#include <algorithm>

using Vesk::ModelDrawer;
using Vesk::ModelFactory;

namespace
{
	std::wstring FixtureTexture(const std::string& aName)
	{
		return Vesk::NarrowToWide(std::string(TARNWICK_TEST_DATA) + "/Engine/brin/drawers/Data/" + aName);
	}

	Vesk::Transform Placed(const CommonUtilities::Vector3f& aPosition, const CommonUtilities::Vector3f& aRotation = {},
		const CommonUtilities::Vector3f& aScale = { 1, 1, 1 })
	{
		return Vesk::Transform(aPosition, aRotation, aScale);
	}
}

class ModelDrawingTest : public ModelSceneTest
{
};

TEST_F(ModelDrawingTest, BuiltInCubeAndPlaneWithTheCubesShadow)
{
	Vesk::ModelInstance floor = ModelFactory::GetInstance().GetModelInstance(L"Plane", "Textured", FixtureTexture("checker.dds"), L"", L"");
	floor.SetTransform(Placed({ 0, 0, 0 }, {}, { 5, 1, 5 }));
	Vesk::ModelInstance cube = ModelFactory::GetInstance().GetModelInstance(L"Cube", "Textured", FixtureTexture("checker.dds"), L"", L"");
	cube.SetTransform(Placed({ 0, 50, 0 }, { 0, 30, 0 }));
	const Platform::Pixels picture = RenderFrame(
		[&](bool aLightPass)
		{
			for (const Vesk::ModelInstance* model : { &floor, &cube })
			{
				DrawModel(*model, aLightPass);
			}
		});
	EXPECT_TRUE(MatchesReference(picture, "model_cube_and_plane", myOutputFolder));
}

TEST_F(ModelDrawingTest, TexturedStaticModelFromAFileWithItsShadow)
{
	const std::wstring path = Vesk::NarrowToWide(std::string(TARNWICK_TEST_DATA) + "/Platform/Fbx/Data/static_textured.fbx");
	Vesk::ModelInstance model = ModelFactory::GetInstance().GetModelInstance(path, "Textured", L"Textures/PlayerTexture.dds", L"", L"");
	ASSERT_NE(model.GetModel(), nullptr);
	const Vesk::MeshBounds& bounds = model.GetModel()->GetMeshes().front().myBounds;
	const float scale = 60.0f / std::max(bounds.myRadius, 0.001f);
	model.SetTransform(Placed({ 0, 60, 0 }, { 0, 20, 0 }, { scale, scale, scale }));
	Vesk::ModelInstance floor = ModelFactory::GetInstance().GetModelInstance(L"Plane", "Textured", FixtureTexture("checker.dds"), L"", L"");
	floor.SetTransform(Placed({ 0, 0, 0 }, {}, { 5, 1, 5 }));
	const Platform::Pixels picture = RenderFrame(
		[&](bool aLightPass)
		{
			for (const Vesk::ModelInstance* instance : { &floor, &model })
			{
				DrawModel(*instance, aLightPass);
			}
		});
	EXPECT_TRUE(MatchesReference(picture, "model_textured_static", myOutputFolder));
}

// The stored part of the shadow map follows the focus: a caster near it shadows the floor, and
// the same caster with the focus far away casts nothing, the floor there counting as lit.
TEST_F(ModelDrawingTest, ShadowsFollowTheFocus)
{
	Vesk::ModelInstance floor = ModelFactory::GetInstance().GetModelInstance(L"Plane", "Textured", FixtureTexture("checker.dds"), L"", L"");
	floor.SetTransform(Placed({ 0, 0, 0 }, {}, { 5, 1, 5 }));
	Vesk::ModelInstance cube = ModelFactory::GetInstance().GetModelInstance(L"Cube", "Textured", FixtureTexture("checker.dds"), L"", L"");
	cube.SetTransform(Placed({ 0, 50, 0 }, { 0, 30, 0 }));
	const auto draw = [&](bool aLightPass)
	{
		for (const Vesk::ModelInstance* model : { &floor, &cube })
		{
			DrawModel(*model, aLightPass);
		}
	};
	const auto brightness = [](const Platform::Pixels& aPicture)
	{
		int sum = 0;
		for (std::uint32_t y = 80; y < 92; ++y)
		{
			for (std::uint32_t x = 70; x < 82; ++x)
			{
				sum += PixelAt(aPicture, x, y)[1];
			}
		}
		return sum;
	};
	const int shadowed = brightness(RenderFrame(draw));
	myShadowPass->SetFocus({ 30000.0f, 0.0f, 30000.0f });
	const int unshadowed = brightness(RenderFrame(draw));
	EXPECT_LT(shadowed * 3, unshadowed * 2);
}

// The shadow map is cleared only where the last frame's casters were. Two casters far apart that
// are drawn for one frame and gone the next leave the floor (which casts nothing itself) exactly
// as it looks when nothing ever cast on it.
TEST_F(ModelDrawingTest, CastersThatAreGoneLeaveNoShadowBehind)
{
	Vesk::ModelInstance floor = ModelFactory::GetInstance().GetModelInstance(L"Plane", "Textured", FixtureTexture("checker.dds"), L"", L"");
	floor.SetTransform(Placed({ 0, 0, 0 }, {}, { 5, 1, 5 }));
	Vesk::ModelInstance left = ModelFactory::GetInstance().GetModelInstance(L"Cube", "Textured", FixtureTexture("checker.dds"), L"", L"");
	left.SetTransform(Placed({ -150, 50, 60 }, { 0, 30, 0 }));
	Vesk::ModelInstance right = left;
	right.SetTransform(Placed({ 150, 50, -60 }, { 0, 30, 0 }));
	const auto drawFloor = [&](bool aLightPass)
	{
		if (!aLightPass)
		{
			DrawModel(floor, aLightPass);
		}
	};
	const auto drawFloorAndCasters = [&](bool aLightPass)
	{
		drawFloor(aLightPass);
		DrawModel(left, aLightPass);
		DrawModel(right, aLightPass);
	};

	const Platform::Pixels neverCast = RenderFrame(drawFloor);
	const Platform::Pixels withCasters = RenderFrame(drawFloorAndCasters);
	const Platform::Pixels castersGone = RenderFrame(drawFloor);

	EXPECT_GT(CountDifferingPixels(neverCast, withCasters), 0u);
	EXPECT_EQ(CountDifferingPixels(neverCast, castersGone), 0u);
}

// Given the view, the shadow pass draws only under the receivers the view shows. Under the whole
// floor the shadow is the one the whole window gives; under a strip of floor away from its shadow,
// or under no receiver at all, the cube casts nothing.
TEST_F(ModelDrawingTest, ShadowsAreDrawnUnderTheShownReceiversOnly)
{
	Vesk::ModelInstance floor = ModelFactory::GetInstance().GetModelInstance(L"Plane", "Textured", FixtureTexture("checker.dds"), L"", L"");
	floor.SetTransform(Placed({ 0, 0, 0 }, {}, { 5, 1, 5 }));
	Vesk::ModelInstance cube = ModelFactory::GetInstance().GetModelInstance(L"Cube", "Textured", FixtureTexture("checker.dds"), L"", L"");
	cube.SetTransform(Placed({ 0, 50, 0 }, { 0, 30, 0 }));
	// Shown beyond the cube, away from its shadow; a receiver here, though drawn in neither pass.
	Vesk::ModelInstance farStrip = floor;
	farStrip.SetTransform(Placed({ 0, 0, 400 }, {}, { 5, 1, 1 }));
	const auto draw = [&](bool aLightPass)
	{
		for (const Vesk::ModelInstance* model : { &floor, &cube })
		{
			DrawModel(*model, aLightPass);
		}
	};
	const auto drawUnshadowed = [&](bool aLightPass)
	{
		if (!aLightPass)
		{
			draw(aLightPass);
		}
	};

	const Platform::Pixels wholeWindow = RenderFrame(draw);
	const Platform::Pixels unshadowed = RenderFrame(drawUnshadowed);
	const Platform::Pixels underBoth = RenderFrame(draw,
		[&]
		{
			myShadowPass->AddReceiver(Vesk::MeasureModel(floor));
			myShadowPass->AddReceiver(Vesk::MeasureModel(cube));
		});
	const Platform::Pixels underTheStrip = RenderFrame(draw, [&] { myShadowPass->AddReceiver(Vesk::MeasureModel(farStrip)); });
	const Platform::Pixels underNone = RenderFrame(draw, [] {});

	EXPECT_GT(CountDifferingPixels(wholeWindow, unshadowed), 100u);
	// Drawn through the narrower projection of its area, a texel's depth may round to the next
	// 16-bit step: where the cube stands on the floor, a pixel of the contact may turn.
	EXPECT_LE(CountDifferingPixels(wholeWindow, underBoth), 2u);
	EXPECT_EQ(CountDifferingPixels(unshadowed, underTheStrip), 0u);
	EXPECT_EQ(CountDifferingPixels(unshadowed, underNone), 0u);
}

// A caster is drawn into the shadow map when any part of it lands in the stored window: with the
// window's edge through the middle of a cube, the part inside still casts its share of the shadow.
TEST_F(ModelDrawingTest, ACasterAcrossTheStoredWindowsEdgeStillCasts)
{
	Vesk::ModelInstance floor = ModelFactory::GetInstance().GetModelInstance(L"Plane", "Textured", FixtureTexture("checker.dds"), L"", L"");
	floor.SetTransform(Placed({ 0, 0, 0 }, {}, { 5, 1, 5 }));
	Vesk::ModelInstance cube = ModelFactory::GetInstance().GetModelInstance(L"Cube", "Textured", FixtureTexture("checker.dds"), L"", L"");
	const CommonUtilities::Vector3f cubePosition{ 0, 50, 0 };
	cube.SetTransform(Placed(cubePosition, { 0, 30, 0 }));
	const auto draw = [&](bool aLightPass)
	{
		if (!aLightPass)
		{
			DrawModel(floor, aLightPass);
		}
		DrawModel(cube, aLightPass);
	};
	// The window reaches half its side to either side of the focus along the light's right axis.
	const Vesk::Matrix4x4 sun = Vesk::MakeRotationMatrix(mySunRotation);
	const float halfWindow = static_cast<float>(ShadowPass::ourStoredSize / 2) * ShadowPass::ourDefaultUnitsPerTexel;
	const CommonUtilities::Vector3f edgeThroughTheCube{ cubePosition.x + sun(1, 1) * halfWindow, cubePosition.y + sun(1, 2) * halfWindow,
		cubePosition.z + sun(1, 3) * halfWindow };

	const Platform::Pixels inside = RenderFrame(draw);
	myShadowPass->SetFocus(edgeThroughTheCube);
	const Platform::Pixels acrossTheEdge = RenderFrame(draw);
	myShadowPass->SetFocus({ 30000.0f, 0.0f, 30000.0f });
	const Platform::Pixels outside = RenderFrame(draw);

	const std::size_t wholeShadow = CountDifferingPixels(inside, outside);
	const std::size_t shadowLeft = CountDifferingPixels(acrossTheEdge, outside);
	EXPECT_GT(shadowLeft, wholeShadow / 10);
	EXPECT_LT(shadowLeft, wholeShadow);
}
