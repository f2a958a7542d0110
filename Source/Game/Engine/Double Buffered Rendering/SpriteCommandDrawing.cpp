/*
 * Turns sorted sprite lists into as few batches as their order allows. Only neighbours are joined,
 * as merging across the list would change what covers what: keys A, A, B, A give three batches of
 * 2, 1 and 1 records.
 */
#include "Game/Engine/Double Buffered Rendering/SpriteCommandDrawing.h"

#include "Engine/brin/drawers/SpriteDrawer.h"
#include "Engine/brin/graphics/GraphicsStateStack.h"
#include "Game/Engine/Double Buffered Rendering/DrawRuns.h"

namespace
{
	struct WorldSpriteBatchKey
	{
		Vesk::SpriteSharedData sharedData;
		Vesk::SamplerAddressMode addressMode;

		// Compares both members, so a sprite differing only in address mode starts a new batch.
		bool operator==(const WorldSpriteBatchKey&) const = default;
	};
}

void DrawWorldSpriteCommands(const std::vector<WorldSpriteCommand>& someSprites, Vesk::GraphicsStateStack& aGraphicsState,
	Vesk::SpriteDrawer& aDrawer)
{
	ForEachBatch(someSprites,
		[](const WorldSpriteCommand& aSprite) { return WorldSpriteBatchKey{ aSprite.mySharedData, aSprite.myAddressMode }; },
		[&](const WorldSpriteCommand& aFirst, const std::size_t aCount)
		{
			// The whole batch shares this sampler, so it is selected before the draw.
			aGraphicsState.SetSamplerState(Vesk::SamplerFilter::Bilinear, aFirst.myAddressMode);
			aDrawer.BeginBatch(aFirst.mySharedData).Draw3D(&aFirst, aCount);
		});
}

void DrawScreenSpriteCommands(const std::vector<SpriteCommand>& someSprites, Vesk::SpriteDrawer& aDrawer)
{
	ForEachBatch(someSprites, [](const SpriteCommand& aSprite) { return aSprite.mySharedData; },
		[&](const SpriteCommand& aFirst, const std::size_t aCount) { aDrawer.BeginBatch(aFirst.mySharedData).Draw2D(&aFirst, aCount); });
}
