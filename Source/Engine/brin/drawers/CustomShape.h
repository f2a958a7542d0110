#pragma once

#include "CommonUtilities/Math/Color.h"
#include "CommonUtilities/Math/Vector2.h"
#include "CommonUtilities/Math/Vector3.h"

#include <cstdint>
#include <vector>

namespace Vesk
{
	class TextureResource;

	struct CustomShapeVertex
	{
		CommonUtilities::Vector3f myPosition;
		// r, g and b in sRGB.
		CommonUtilities::Color myColor;
		CommonUtilities::Vector2f myUV;
		// How many triangles were complete before the point was added.
		uint32_t myTriangleNumber = 0;
	};
	static_assert(sizeof(CustomShapeVertex) == 40);

	// A triangle list, every three points one triangle, drawn scaled by its size, turned by its
	// rotation (radians) and moved to its position.
	class CustomShape
	{
	public:
		void AddPoint(const CommonUtilities::Vector2f& aPosition, const CommonUtilities::Color& aColor,
			const CommonUtilities::Vector2f& aUV);
		// Takes the engine's white square as the texture when none was given, and ends the building.
		void BuildShape();

		std::vector<CustomShapeVertex> myVertices;
		TextureResource* myTexture = nullptr;
		bool myIsBuilding = false;
		uint32_t myTriangleCount = 0;
		CommonUtilities::Vector2f mySize{ 1.0f, 1.0f };
		CommonUtilities::Vector2f myPosition;
		float myRotation = 0.0f;
	};
}
