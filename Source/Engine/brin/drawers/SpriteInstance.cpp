/*
 * Turns sprite records into the instance data that is uploaded. A screen sprite first gets a
 * matrix built from its placement, while a world sprite brings its own; both are then combined
 * with the current transform and share one path for colour and rectangles. The destination may be
 * mapped GPU memory, so it is written in place and not read back.
 */
#include "Engine/brin/drawers/SpriteInstance.h"

#include "Engine/brin/graphics/ColorSpace.h"

#include <cmath>
#include <cstring>

namespace Vesk
{
	namespace
	{
		// Row-vector product of two row-major matrices, straight into the destination.
		void Multiply(const float* aLeft, const float* aRight, float* aResult)
		{
			for (int row = 0; row < 4; ++row)
			{
				for (int column = 0; column < 4; ++column)
				{
					aResult[row * 4 + column] = aLeft[row * 4] * aRight[column] + aLeft[row * 4 + 1] * aRight[4 + column] +
						aLeft[row * 4 + 2] * aRight[8 + column] + aLeft[row * 4 + 3] * aRight[12 + column];
				}
			}
		}

		void WriteShared(const float (&aShaderRect)[4], const CommonUtilities::Color& aColor, const float (&aUVRect)[4],
			SpriteInstance& anInstance)
		{
			const CommonUtilities::Color linear = SrgbToLinear(aColor);
			anInstance.myColor[0] = linear.r;
			anInstance.myColor[1] = linear.g;
			anInstance.myColor[2] = linear.b;
			anInstance.myColor[3] = linear.a;
			std::memcpy(anInstance.myShaderRect, aShaderRect, sizeof(anInstance.myShaderRect));
			anInstance.myUVRect[0] = aUVRect[0];
			// The two v values trade places: 0, 0.25, 1, 0.75 is stored as 0, 0.75, 1, 0.25.
			anInstance.myUVRect[1] = aUVRect[3];
			anInstance.myUVRect[2] = aUVRect[2];
			anInstance.myUVRect[3] = aUVRect[1];
		}
	}

	Matrix4x4 MakeSpriteMatrix(const Sprite2DInstanceData& aSprite)
	{
		const float width = aSprite.mySize.x * aSprite.myScale.x;
		const float height = aSprite.mySize.y * aSprite.myScale.y;
		const float cosine = std::cos(aSprite.myRotation);
		const float sine = std::sin(aSprite.myRotation);
		const float pivotX = aSprite.myPivot.x;
		const float pivotY = aSprite.myPivot.y;
		// The pivot sits at (pivotX, -pivotY) in the unit quad, and the last row subtracts where
		// the first two rows would put it. With size 100 by 50, scale 1, no rotation, pivot 0.5,
		// 0.5 and position 200, 300, the translation is 150, 325: the quad spans x 150 to 250 and
		// y 275 to 325, centred on the position.
		return Matrix4x4({
			width * cosine, width * sine, 0.0f, 0.0f,
			-height * sine, height * cosine, 0.0f, 0.0f,
			0.0f, 0.0f, 1.0f, 0.0f,
			aSprite.myPosition.x - pivotX * width * cosine - pivotY * height * sine,
			aSprite.myPosition.y - pivotX * width * sine + pivotY * height * cosine, 0.0f, 1.0f,
		});
	}

	void WriteSpriteInstance(const Sprite2DInstanceData& aSprite, const Matrix4x4& aCurrentTransform, SpriteInstance& anInstance)
	{
		// With row vectors the left matrix applies first, so the sprite is placed and then moved
		// by the current transform. Swapping the operands would change the result.
		Multiply(MakeSpriteMatrix(aSprite).Data(), aCurrentTransform.Data(), anInstance.myTransform);
		WriteShared(aSprite.myShaderRect, aSprite.myColor, aSprite.myUVRect, anInstance);
	}

	void WriteSpriteInstance(const Sprite3DInstanceData& aSprite, const Matrix4x4& aCurrentTransform, SpriteInstance& anInstance)
	{
		Multiply(aSprite.myTransform.Data(), aCurrentTransform.Data(), anInstance.myTransform);
		WriteShared(aSprite.myShaderRect, aSprite.myColor, aSprite.myUVRect, anInstance);
	}
}
