#pragma once

#include "CommonUtilities/Math/Color.h"
#include "CommonUtilities/Math/Vector2.h"
#include "Engine/brin/EngineCreateParameters.h"
#include "Game/Engine/Double Buffered Rendering/RenderCommands.h"
#include "Game/Game/Components/User Interface/ImageStyle.h"
#include "Game/Game/Components/User Interface/UiElement.h"

#include <string>

namespace Vesk
{
	class TextureResource;
}

// One textured, tinted rectangle on the screen, drawn at its object's position, turned by the
// object's z rotation and sorted by its z. The drawn size is always the native size times the scale.
class Image : public UiElement
{
public:
	Image();

	void Render() override;
	void DebugDraw() override;

	void SetColor(const CommonUtilities::Color& aColor);
	const CommonUtilities::Color& GetColor() const;
	// (0, 0) is the bottom left of the sprite, (0.5, 0.5) its centre.
	void SetPivot(const CommonUtilities::Vector2f& aPivot);
	CommonUtilities::Vector2f GetPivot() const;
	void SetScale(const float& aScale);
	float GetScale() const;
	// The native size in pixels; the hit rectangle keeps its own (UiElement::SetSize).
	void SetSize(const CommonUtilities::Vector2f& aSize);
	const CommonUtilities::Vector2f& GetNativeSize() const;
	const CommonUtilities::Vector2f& GetDrawnSize() const;
	// The native size becomes the pixel size of the texture rectangle.
	void UpdateSize();

	// Neither changes the sizes: call UpdateSize to show the texture at its pixel size.
	void SetSprite(const std::string& aPath);
	void SetTexture(Vesk::TextureResource* aTexture);
	Vesk::TextureResource* GetTexture() const;
	// Pixel corners counted from the texture's top left row.
	void SetTextureRect(const CommonUtilities::Vector2<int>& aTopLeft, const CommonUtilities::Vector2<int>& aBottomRight);
	// Minimum u, minimum v, maximum u, maximum v.
	const float* GetTextureRect() const;

	void ApplyStyle(const ImageStyle& aStyle);

	const SpriteCommand& GetSpriteCommand() const;

private:
	void UpdateDrawnSize();

	SpriteCommand mySprite;
	Vesk::PixelSize myTextureSize;
	CommonUtilities::Vector2f myNativeSize;
	float myScale = 1.0f;
};
