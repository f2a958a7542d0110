#include "Engine/brin/drawers/SpriteDrawer.h"

#include "CommonUtilities/Other/Assert.h"

#include <utility>

namespace Vesk
{
	SpriteBatchScope::SpriteBatchScope(SpriteDrawer& aDrawer)
		: mySpriteDrawer(&aDrawer)
	{
	}

	SpriteBatchScope::SpriteBatchScope(SpriteBatchScope&& anOther) noexcept
		: mySpriteDrawer(std::exchange(anOther.mySpriteDrawer, nullptr))
		, myInstanceCount(std::exchange(anOther.myInstanceCount, 0))
	{
	}

	SpriteBatchScope::~SpriteBatchScope()
	{
		if (mySpriteDrawer != nullptr)
		{
			CU_ASSERT(mySpriteDrawer->myIsInBatch && "myIsInBatch");
			mySpriteDrawer->myIsInBatch = false;
			mySpriteDrawer = nullptr;
		}
	}

	void SpriteBatchScope::Draw2D(const Sprite2DInstanceData& aSprite)
	{
		Draw2DRecord(aSprite);
	}

	void SpriteBatchScope::Draw2D(const Sprite2DInstanceData* someSprites, std::size_t aCount)
	{
		for (std::size_t index = 0; index < aCount; ++index)
		{
			Draw2DRecord(someSprites[index]);
		}
	}

	void SpriteBatchScope::Draw2DRecord(const Sprite2DInstanceData& aSprite)
	{
		CU_ASSERT(mySpriteDrawer && "mySpriteDrawer");
		if (!aSprite.myIsHidden)
		{
			++myInstanceCount;
		}
	}

	void SpriteBatchScope::Draw3DRecord(const Sprite3DInstanceData& aSprite)
	{
		CU_ASSERT(mySpriteDrawer && "mySpriteDrawer");
		if (!aSprite.myIsHidden)
		{
			++myInstanceCount;
		}
	}

	bool SpriteDrawer::Init()
	{
		myIsLoaded = true;
		return true;
	}

	SpriteBatchScope SpriteDrawer::BeginBatch(const SpriteSharedData&)
	{
		CU_ASSERT(myIsLoaded && "myIsLoaded");
		CU_ASSERT(!myIsInBatch && "!myIsInBatch");
		myIsInBatch = true;
		return SpriteBatchScope(*this);
	}
}
