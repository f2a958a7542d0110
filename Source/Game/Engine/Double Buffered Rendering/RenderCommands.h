#pragma once

#include "Engine/brin/drawers/LineDrawer.h"
#include "Engine/brin/drawers/SpriteInstanceData.h"
#include "Engine/brin/graphics/GraphicsStateStack.h"
#include "Engine/brin/models/WorldBox.h"

// One screen-space sprite: what the sprite drawer reads, then what decides its batch.
struct SpriteCommand : Vesk::Sprite2DInstanceData
{
	Vesk::SpriteSharedData mySharedData;
};

// One world-space sprite; its depth is the translation's z.
struct WorldSpriteCommand : Vesk::Sprite3DInstanceData
{
	Vesk::SpriteSharedData mySharedData;
	Vesk::SamplerAddressMode myAddressMode = Vesk::SamplerAddressMode::Clamp;

	float GetDepth() const { return myTransform[14]; }
};

// One line segment, in the layout the line drawer takes directly.
using LineCommand = Vesk::LinePrimitive;

// One model instance with the world box it was measured into as it entered the buffer: both passes
// of its frame cull it by that box, and the box cannot fall out of step with its instance.
template <typename TInstance>
struct ModelCommand
{
	TInstance myInstance;
	Vesk::WorldBox myBox;
};
