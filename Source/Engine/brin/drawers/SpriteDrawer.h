#pragma once

#include "Engine/brin/drawers/SpriteInstanceData.h"

#include <cstddef>
#include <type_traits>

namespace Vesk
{
	class SpriteDrawer;

	// An open sprite batch; closing it (destruction) draws what it holds.
	class SpriteBatchScope
	{
	public:
		explicit SpriteBatchScope(SpriteDrawer& aDrawer);
		~SpriteBatchScope();
		SpriteBatchScope(SpriteBatchScope&& anOther) noexcept;
		SpriteBatchScope(const SpriteBatchScope&) = delete;
		SpriteBatchScope& operator=(const SpriteBatchScope&) = delete;
		SpriteBatchScope& operator=(SpriteBatchScope&&) = delete;

		void Draw2D(const Sprite2DInstanceData& aSprite);
		void Draw2D(const Sprite2DInstanceData* someSprites, std::size_t aCount);
		// Records that begin with their instance data, such as the render buffer's commands.
		template <typename Command>
			requires std::is_base_of_v<Sprite2DInstanceData, Command>
		void Draw2D(const Command* someCommands, std::size_t aCount);
		template <typename Command>
			requires std::is_base_of_v<Sprite3DInstanceData, Command>
		void Draw3D(const Command* someCommands, std::size_t aCount);

	private:
		void Draw2DRecord(const Sprite2DInstanceData& aSprite);
		void Draw3DRecord(const Sprite3DInstanceData& aSprite);

		SpriteDrawer* mySpriteDrawer;
		std::size_t myInstanceCount = 0;
	};

	// Draws textured quads in batches. For now a batch draws nothing.
	class SpriteDrawer
	{
	public:
		bool Init();
		bool IsLoaded() const { return myIsLoaded; }

		// One batch at a time.
		SpriteBatchScope BeginBatch(const SpriteSharedData& aSharedData);

	private:
		friend class SpriteBatchScope;

		bool myIsLoaded = false;
		bool myIsInBatch = false;
	};

	template <typename Command>
		requires std::is_base_of_v<Sprite2DInstanceData, Command>
	void SpriteBatchScope::Draw2D(const Command* someCommands, std::size_t aCount)
	{
		for (std::size_t index = 0; index < aCount; ++index)
		{
			Draw2DRecord(someCommands[index]);
		}
	}

	template <typename Command>
		requires std::is_base_of_v<Sprite3DInstanceData, Command>
	void SpriteBatchScope::Draw3D(const Command* someCommands, std::size_t aCount)
	{
		for (std::size_t index = 0; index < aCount; ++index)
		{
			Draw3DRecord(someCommands[index]);
		}
	}
}
