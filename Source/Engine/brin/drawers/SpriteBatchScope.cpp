/*
 * Writes sprites into a mapped instance buffer and issues an instanced draw each time the buffer
 * fills and when the scope ends. Map and Flush alternate: one obtains the memory, the other gives
 * it back and draws. A null instance pointer means nothing is mapped, and sprites added then are
 * dropped. The scope also holds the drawer's batch flag, which its destructor clears after the
 * last flush.
 */
#include "Engine/brin/drawers/SpriteBatchScope.h"

#include "Engine/brin/drawers/SpriteDrawer.h"
#include "Engine/brin/drawers/SpriteInstance.h"
#include "Engine/brin/graphics/DX11.h"
#include "Engine/brin/graphics/GraphicsStateStack.h"
#include "Platform/System/Assert.h"

#include <utility>

namespace Vesk
{
	SpriteBatchScope::SpriteBatchScope(SpriteDrawer& aDrawer)
		: mySpriteDrawer(&aDrawer)
	{
	}

	// The source is left with a null drawer, so its destructor neither flushes nor clears the flag
	// that the new scope is now responsible for.
	SpriteBatchScope::SpriteBatchScope(SpriteBatchScope&& anOther) noexcept
		: mySpriteDrawer(std::exchange(anOther.mySpriteDrawer, nullptr))
		, myInstances(std::exchange(anOther.myInstances, nullptr))
		, myInstanceCount(std::exchange(anOther.myInstanceCount, 0))
	{
	}

	SpriteBatchScope::~SpriteBatchScope()
	{
		if (mySpriteDrawer == nullptr)
		{
			return;
		}
		Flush();
		CU_ASSERT(mySpriteDrawer->myIsInBatch && "myIsInBatch");
		mySpriteDrawer->myIsInBatch = false;
		mySpriteDrawer = nullptr;
	}

	void SpriteBatchScope::Draw2D(const Sprite2DInstanceData& aSprite)
	{
		DrawRecords(&aSprite, 1);
	}

	void SpriteBatchScope::Draw2D(const Sprite2DInstanceData* someSprites, std::size_t aCount)
	{
		DrawRecords(someSprites, aCount);
	}

	template <typename Sprite>
	void SpriteBatchScope::AddVisible(const Sprite& aSprite, const Matrix4x4& aCurrentTransform)
	{
		if (aSprite.myIsHidden || myInstances == nullptr)
		{
			return;
		}
		WriteSpriteInstance(aSprite, aCurrentTransform, myInstances[myInstanceCount]);
		// Filling slot 1023 brings the count to 1024, so the buffer is drawn and mapped again at
		// once. That keeps the count below BATCH_SIZE for the next write and for CheckOpen.
		if (++myInstanceCount == SpriteDrawer::BATCH_SIZE)
		{
			Flush();
			Map();
		}
	}

	void SpriteBatchScope::Add(const Sprite2DInstanceData& aSprite, const Matrix4x4& aCurrentTransform)
	{
		AddVisible(aSprite, aCurrentTransform);
	}

	void SpriteBatchScope::Add(const Sprite3DInstanceData& aSprite, const Matrix4x4& aCurrentTransform)
	{
		AddVisible(aSprite, aCurrentTransform);
	}

	void SpriteBatchScope::CheckOpen() const
	{
		CU_ASSERT(mySpriteDrawer && "mySpriteDrawer");
		CU_ASSERT(myInstanceCount < SpriteDrawer::BATCH_SIZE && "myInstanceCount < BATCH_SIZE");
	}

	const Matrix4x4& SpriteBatchScope::GetCurrentTransform() const
	{
		return mySpriteDrawer->GetGraphicsStateStack().GetTransform();
	}

	void SpriteBatchScope::Map()
	{
		CU_ASSERT(mySpriteDrawer && "mySpriteDrawer");
		CU_ASSERT(myInstanceCount == 0 && "myInstanceCount == 0");
		D3D11_MAPPED_SUBRESOURCE mapped{};
		ID3D11Buffer* buffer = mySpriteDrawer->myInstanceBuffer.Get();
		// Discarding hands out fresh memory, so instances the GPU may still be reading for the
		// previous draw are not overwritten.
		myInstances = SUCCEEDED(DX11::Context->Map(buffer, 0, D3D11_MAP_WRITE_DISCARD, 0, &mapped))
			? static_cast<SpriteInstance*>(mapped.pData)
			: nullptr;
	}

	void SpriteBatchScope::Flush()
	{
		CU_ASSERT(mySpriteDrawer && "mySpriteDrawer");
		// A buffer that could not be mapped holds nothing to draw.
		if (myInstances == nullptr)
		{
			return;
		}
		// The buffer has to be unmapped before the draw, as the GPU may not read it while it is
		// mapped.
		DX11::Context->Unmap(mySpriteDrawer->myInstanceBuffer.Get(), 0);
		++DX11::ourDrawCallCount;
		DX11::Context->DrawInstanced(SpriteDrawer::VertexCount, static_cast<UINT>(myInstanceCount), 0, 0);
		myInstances = nullptr;
		myInstanceCount = 0;
	}
}
