#pragma once

#include "Engine/brin/drawers/SpriteInstanceData.h"

#include <cstddef>
#include <type_traits>

namespace Vesk
{
	class Matrix4x4;
	class SpriteDrawer;
	struct SpriteInstance;

	// An open sprite batch: sprites go straight into the drawer's mapped instance buffer, which is
	// drawn each time it fills and when the scope closes.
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
		friend class SpriteDrawer;

		template <typename Record>
		void DrawRecords(const Record* someRecords, std::size_t aCount);
		// Hidden sprites take no slot; without a mapped buffer nothing is written.
		void Add(const Sprite2DInstanceData& aSprite, const Matrix4x4& aCurrentTransform);
		void Add(const Sprite3DInstanceData& aSprite, const Matrix4x4& aCurrentTransform);
		// Draws the full buffer as soon as the last slot is taken.
		template <typename Sprite>
		void AddVisible(const Sprite& aSprite, const Matrix4x4& aCurrentTransform);
		void CheckOpen() const;
		const Matrix4x4& GetCurrentTransform() const;
		void Map();
		void Flush();

		SpriteDrawer* mySpriteDrawer;
		SpriteInstance* myInstances = nullptr;
		std::size_t myInstanceCount = 0;
	};

	template <typename Command>
		requires std::is_base_of_v<Sprite2DInstanceData, Command>
	void SpriteBatchScope::Draw2D(const Command* someCommands, std::size_t aCount)
	{
		DrawRecords(someCommands, aCount);
	}

	template <typename Command>
		requires std::is_base_of_v<Sprite3DInstanceData, Command>
	void SpriteBatchScope::Draw3D(const Command* someCommands, std::size_t aCount)
	{
		DrawRecords(someCommands, aCount);
	}

	template <typename Record>
	void SpriteBatchScope::DrawRecords(const Record* someRecords, std::size_t aCount)
	{
		CheckOpen();
		const Matrix4x4& transform = GetCurrentTransform();
		for (std::size_t index = 0; index < aCount; ++index)
		{
			Add(someRecords[index], transform);
		}
	}
}
