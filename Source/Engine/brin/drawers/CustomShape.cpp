/*
 * Collects points into a triangle list and settles the texture. The triangle count rises after
 * every third point, so points 0 to 2 carry number 0 and points 3 to 5 number 1.
 */
#include "Engine/brin/drawers/CustomShape.h"

#include "Engine/brin/Engine.h"
#include "Engine/brin/loaders/TextureManager.h"

namespace Vesk
{
	void CustomShape::AddPoint(const CommonUtilities::Vector2f& aPosition, const CommonUtilities::Color& aColor,
		const CommonUtilities::Vector2f& aUV)
	{
		myVertices.push_back({ { aPosition.x, aPosition.y, 0.0f }, aColor, aUV, myTriangleCount });
		myIsBuilding = true;
		if (myVertices.size() % 3 == 0)
		{
			++myTriangleCount;
		}
	}

	void CustomShape::BuildShape()
	{
		const Engine* engine = Engine::GetInstance();
		if (myTexture == nullptr && engine != nullptr && engine->GetTextureManager() != nullptr)
		{
			myTexture = engine->GetTextureManager()->GetWhiteSquare();
		}
		myIsBuilding = false;
	}
}
