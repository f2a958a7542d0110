#pragma once

#include "Engine/brin/drawers/SpriteInstanceData.h"
#include "Engine/brin/math/Matrix4x4.h"

namespace Vesk
{
	// One sprite as the sprite shader reads it from the instance buffer.
	struct SpriteInstance
	{
		float myTransform[16];
		// r, g and b linear, a as given.
		float myColor[4];
		float myShaderRect[4];
		// u min, v max, u max, v min: the quad's top edge takes v max.
		float myUVRect[4];
	};
	static_assert(sizeof(SpriteInstance) == 112);

	// Places the unit quad (x 0..1, y -1..0, origin at its top left) so that the pivot, measured
	// from the top left in units of the drawn size with y downwards, lands on the position, and
	// turns it about the pivot.
	Matrix4x4 MakeSpriteMatrix(const Sprite2DInstanceData& aSprite);

	// The instance of a screen sprite or a world sprite, drawn under aCurrentTransform.
	void WriteSpriteInstance(const Sprite2DInstanceData& aSprite, const Matrix4x4& aCurrentTransform, SpriteInstance& anInstance);
	void WriteSpriteInstance(const Sprite3DInstanceData& aSprite, const Matrix4x4& aCurrentTransform, SpriteInstance& anInstance);
}
