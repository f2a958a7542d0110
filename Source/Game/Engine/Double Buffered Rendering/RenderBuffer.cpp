/*
 * Collects what the logic thread wants drawn and offers it to the render thread, through static
 * functions that reach one registered instance. Adding goes to the write sides and reading to the
 * read sides, so the two threads work on separate lists without a lock here. Swap exchanges the
 * sides while the logic thread waits, and Sort then orders the new read sides for drawing. An
 * instance has to exist before the first static call.
 */
#include "Game/Engine/Double Buffered Rendering/RenderBuffer.h"

#include "Engine/brin/models/WorldBox.h"
#include "Platform/System/Assert.h"

#include <cmath>

RenderBuffer* RenderBuffer::ourInstance = nullptr;

RenderBuffer::RenderBuffer()
{
	CU_ASSERT(ourInstance == nullptr);
	ourInstance = this;
}

RenderBuffer::~RenderBuffer()
{
	ourInstance = nullptr;
}

RenderBuffer& RenderBuffer::GetInstance()
{
	CU_ASSERT(ourInstance != nullptr);
	return *ourInstance;
}

void RenderBuffer::AddSprite(const SpriteCommand& aSprite)
{
	GetInstance().mySprites.Add(aSprite);
}

void RenderBuffer::AddWorldSprite(const WorldSpriteCommand& aSprite)
{
	// NaN compares false with every number, which would break the consistent ordering that sorting
	// by depth relies on.
	if (std::isnan(aSprite.GetDepth()))
	{
		return;
	}
	GetInstance().myWorldSprites.Add(aSprite);
}

void RenderBuffer::AddModel(const Vesk::ModelInstance& aModel)
{
	GetInstance().myModels.Emplace(aModel, Vesk::MeasureModel(aModel));
}

void RenderBuffer::AddAnimatedModel(const Vesk::AnimatedModelInstance& aModel)
{
	GetInstance().myAnimatedModels.Emplace(aModel, Vesk::MeasureModel(aModel));
}

void RenderBuffer::AddText(const Vesk::Text& aText)
{
	GetInstance().myTexts.Add(aText);
}

void RenderBuffer::AddLine2D(const CommonUtilities::Vector2f& aFrom, const CommonUtilities::Vector2f& aTo,
	const CommonUtilities::Color& aColor)
{
	GetInstance().myLines2D.Add({ aColor, { aFrom.x, aFrom.y, 0.0f }, { aTo.x, aTo.y, 0.0f } });
}

void RenderBuffer::AddLine3D(const CommonUtilities::Vector3f& aFrom, const CommonUtilities::Vector3f& aTo,
	const CommonUtilities::Color& aColor)
{
	GetInstance().myLines3D.Add({ aColor, aFrom, aTo });
}

// The reference leads into the read side, so its contents hold only until the next Swap.
const std::vector<SpriteCommand>& RenderBuffer::GetSprites()
{
	return GetInstance().mySprites.GetReadSide();
}

const std::vector<WorldSpriteCommand>& RenderBuffer::GetWorldSprites()
{
	return GetInstance().myWorldSprites.GetReadSide();
}

const std::vector<ModelCommand<Vesk::ModelInstance>>& RenderBuffer::GetModels()
{
	return GetInstance().myModels.GetReadSide();
}

const std::vector<ModelCommand<Vesk::AnimatedModelInstance>>& RenderBuffer::GetAnimatedModels()
{
	return GetInstance().myAnimatedModels.GetReadSide();
}

const std::vector<Vesk::Text>& RenderBuffer::GetTexts()
{
	return GetInstance().myTexts.GetReadSide();
}

const std::vector<LineCommand>& RenderBuffer::GetLines2D()
{
	return GetInstance().myLines2D.GetReadSide();
}

const std::vector<LineCommand>& RenderBuffer::GetLines3D()
{
	return GetInstance().myLines3D.GetReadSide();
}

void RenderBuffer::Sort()
{
	// Depths 5, 2 and 9 are drawn as 9, 5, 2, so the smallest depth ends up on top.
	mySprites.SortReadSideDescending([](const SpriteCommand& aSprite) { return aSprite.myDepth; });
	myTexts.SortReadSideDescending([](const Vesk::Text& aText) { return aText.myZ; });
	myWorldSprites.SortReadSideDescending([](const WorldSpriteCommand& aSprite) { return aSprite.GetDepth(); });
}

void RenderBuffer::Swap()
{
	// All the lists change sides together; one left out here would never bring its new records to
	// the render thread.
	mySprites.Swap();
	myWorldSprites.Swap();
	myModels.Swap();
	myAnimatedModels.Swap();
	myTexts.Swap();
	myLines2D.Swap();
	myLines3D.Swap();
}
