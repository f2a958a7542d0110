#pragma once

#include "Game/Engine/Double Buffered Rendering/RenderCommands.h"

#include <vector>

namespace Vesk
{
	class GraphicsStateStack;
	class SpriteDrawer;
}

// The render buffer's sprite lists, drawn in list order. Each longest run of consecutive records
// with equal batch keys is one sprite batch: for screen sprites the key is the batch parameters,
// for world sprites also the sampler address mode, which is selected (bilinear) for the batch.
void DrawWorldSpriteCommands(const std::vector<WorldSpriteCommand>& someSprites, Vesk::GraphicsStateStack& aGraphicsState,
	Vesk::SpriteDrawer& aDrawer);
void DrawScreenSpriteCommands(const std::vector<SpriteCommand>& someSprites, Vesk::SpriteDrawer& aDrawer);
