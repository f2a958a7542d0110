/*
 * Keeps one sprite command up to date and submits it on each Render. Colour, pivot and texture are
 * written straight into the command, while the size goes through the native size and the scale,
 * which UpdateDrawnSize multiplies. Position, rotation and depth are read from the transform only
 * in Render, so GetSpriteCommand gives those of the last Render. Setting a texture also stores its
 * pixel size, which UpdateSize and SetTextureRect work from, so the texture has to be set before
 * either is called.
 */
#include "Game/Game/Components/User Interface/Image.h"

#include "Engine/brin/Engine.h"
#include "Engine/brin/loaders/TextureManager.h"
#include "Engine/brin/loaders/TextureResource.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/Double Buffered Rendering/RenderBuffer.h"
#include "Game/Engine/Other/Debugger.h"

namespace
{
	constexpr float ourDegreesToRadians = 0.017453292f;
	const CommonUtilities::Color ourDebugColor(0.0f, 0.5f, 1.0f, 1.0f);

	Vesk::TextureManager* GetTextureManager()
	{
		const Vesk::Engine* engine = Vesk::Engine::GetInstance();
		return engine != nullptr ? engine->GetTextureManager() : nullptr;
	}
}

// A new image shows one white pixel, centred, until someone gives it a size.
Image::Image()
{
	mySprite.myPivot = { 0.5f, 0.5f };
	mySprite.mySize = { 1.0f, 1.0f };
	const Vesk::TextureManager* textures = GetTextureManager();
	SetTexture(textures != nullptr ? textures->GetWhiteSquare() : nullptr);
}

void Image::Render()
{
	Ptr<Transform>& transform = GetTransform();
	const CommonUtilities::Vector3f position = transform->GetWorldPosition();
	mySprite.myPosition = { position.x, position.y };
	mySprite.myRotation = transform->GetWorldRotation().z * ourDegreesToRadians;
	mySprite.myDepth = position.z;
	RenderBuffer::AddSprite(mySprite);
}

void Image::DebugDraw()
{
	const CommonUtilities::Vector3f position = GetTransform()->GetWorldPosition();
	const CommonUtilities::Vector2f center(position.x, position.y);
	Debugger::DrawCircle2D(center, 6.0f, ourDebugColor, 8);
	// Outlines the drawn size, not the hit rectangle, with the pivot counted from the bottom as
	// callers give it.
	Debugger::DrawRect2D(center, mySprite.mySize, GetTransform()->GetWorldRotation().z * ourDegreesToRadians, GetPivot(),
		ourDebugColor, false);
}

void Image::SetColor(const CommonUtilities::Color& aColor)
{
	mySprite.myColor = aColor;
}

const CommonUtilities::Color& Image::GetColor() const
{
	return mySprite.myColor;
}

// The sprite drawer counts the pivot from the top, the screen from the bottom.
void Image::SetPivot(const CommonUtilities::Vector2f& aPivot)
{
	mySprite.myPivot = { aPivot.x, 1.0f - aPivot.y };
}

CommonUtilities::Vector2f Image::GetPivot() const
{
	return { mySprite.myPivot.x, 1.0f - mySprite.myPivot.y };
}

void Image::SetScale(const float& aScale)
{
	myScale = aScale;
	UpdateDrawnSize();
}

float Image::GetScale() const
{
	return myScale;
}

void Image::SetSize(const CommonUtilities::Vector2f& aSize)
{
	myNativeSize = aSize;
	UpdateDrawnSize();
}

const CommonUtilities::Vector2f& Image::GetNativeSize() const
{
	return myNativeSize;
}

const CommonUtilities::Vector2f& Image::GetDrawnSize() const
{
	return mySprite.mySize;
}

void Image::UpdateSize()
{
	// The rectangle's share of the texture becomes pixels: u from 0.25 to 0.75 and v from 0 to 1
	// on a 256 by 128 texture give 128 by 128. The scale is applied afterwards and is not part of
	// the native size.
	const float* uv = mySprite.myUVRect;
	myNativeSize = { (uv[2] - uv[0]) * static_cast<float>(myTextureSize.width),
		(uv[3] - uv[1]) * static_cast<float>(myTextureSize.height) };
	UpdateDrawnSize();
}

void Image::SetSprite(const std::string& aPath)
{
	Vesk::TextureManager* textures = GetTextureManager();
	SetTexture(textures != nullptr ? textures->GetTexture(aPath, true, false) : nullptr);
}

void Image::SetTexture(Vesk::TextureResource* aTexture)
{
	mySprite.mySharedData.myTexture = aTexture;
	// The texture rectangle is left as it was. It is stored as fractions, so a texture of another
	// size shows the same share of itself, not the same pixels.
	myTextureSize = aTexture != nullptr ? aTexture->CalculateTextureSize() : Vesk::PixelSize{};
}

Vesk::TextureResource* Image::GetTexture() const
{
	return mySprite.mySharedData.myTexture;
}

void Image::SetTextureRect(const CommonUtilities::Vector2<int>& aTopLeft, const CommonUtilities::Vector2<int>& aBottomRight)
{
	const float width = static_cast<float>(myTextureSize.width);
	const float height = static_cast<float>(myTextureSize.height);
	// Rows are counted down from the top but v grows upwards, so the bottom row gives the minimum
	// v. On a texture 100 pixels high, rows 0 to 25 become v 0.75 to 1. The division needs a
	// texture whose width and height are not zero.
	mySprite.myUVRect[0] = static_cast<float>(aTopLeft.x) / width;
	mySprite.myUVRect[1] = 1.0f - static_cast<float>(aBottomRight.y) / height;
	mySprite.myUVRect[2] = static_cast<float>(aBottomRight.x) / width;
	mySprite.myUVRect[3] = 1.0f - static_cast<float>(aTopLeft.y) / height;
}

const float* Image::GetTextureRect() const
{
	return mySprite.myUVRect;
}

void Image::ApplyStyle(const ImageStyle& aStyle)
{
	SetColor(aStyle.color);
	SetScale(aStyle.scale);
	if (aStyle.texture != nullptr)
	{
		// The native size stays, so a state with its own texture is stretched to the image's
		// present size.
		SetTexture(aStyle.texture);
	}
}

const SpriteCommand& Image::GetSpriteCommand() const
{
	return mySprite;
}

void Image::UpdateDrawnSize()
{
	mySprite.mySize = myNativeSize * myScale;
}
