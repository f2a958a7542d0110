#pragma once

#include "CommonUtilities/Math/Color.h"
#include "CommonUtilities/Math/Vector2.h"
#include "Engine/brin/math/Matrix4x4.h"

namespace Vesk
{
	class SpriteShader;
	class TextureResource;

	// What a sprite batch shares: compared as raw pointers when sprites are grouped into batches.
	struct SpriteSharedData
	{
		TextureResource* myTexture = nullptr;
		TextureResource* myNormalMap = nullptr;
		SpriteShader* myCustomShader = nullptr;

		bool operator==(const SpriteSharedData&) const = default;
	};

	// One screen-space sprite, in pixels.
	struct Sprite2DInstanceData
	{
		CommonUtilities::Vector2f myPosition;
		// The point placed at the position, as a fraction of the size from the top left.
		CommonUtilities::Vector2f myPivot;
		CommonUtilities::Vector2f mySize;
		CommonUtilities::Vector2f myScale{ 1.0f, 1.0f };
		float myShaderRect[4] = { 0.0f, 0.0f, 1.0f, 1.0f };
		// r, g and b in sRGB.
		CommonUtilities::Color myColor;
		float myUVRect[4] = { 0.0f, 0.0f, 1.0f, 1.0f };
		float myRotation = 0.0f;
		// The render buffer's sort key; the drawer does not read it.
		float myDepth = 0.0f;
		bool myIsHidden = false;
	};

	// One world-space sprite.
	struct Sprite3DInstanceData
	{
		Matrix4x4 myTransform;
		float myShaderRect[4] = { 0.0f, 0.0f, 1.0f, 1.0f };
		CommonUtilities::Color myColor;
		float myUVRect[4] = { 0.0f, 0.0f, 1.0f, 1.0f };
		bool myIsHidden = false;
	};
}
