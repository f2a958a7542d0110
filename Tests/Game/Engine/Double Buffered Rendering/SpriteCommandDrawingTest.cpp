/*
 * Checks that lists of sprite records reach the sprite drawer in list order and in as few batches
 * as their parameters allow. One test counts draw calls while single records of a list are
 * changed; the other draws screen and world sprites into one frame, reads it back and looks at
 * chosen pixels before comparing the whole picture with a reference.
 */
#include "Game/Engine/Double Buffered Rendering/SpriteCommandDrawing.h"

#include "Engine/brin/drawers/SpriteDrawer.h"
#include "Engine/brin/graphics/DX11.h"
#include "Engine/brin/graphics/GraphicsStateStack.h"

#include "EngineFixture.h"
#include "ReferencePicture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
	SpriteCommand MakeScreenSprite(Vesk::TextureResource* aTexture, CommonUtilities::Vector2f aTopLeft, float aSide)
	{
		SpriteCommand sprite;
		sprite.myPosition = aTopLeft;
		sprite.mySize = { aSide, aSide };
		sprite.mySharedData.myTexture = aTexture;
		return sprite;
	}

	// A world sprite 60 units wide showing its texture twice across and down.
	WorldSpriteCommand MakeRepeatingWorldSprite(Vesk::TextureResource* aTexture, float aLeft, Vesk::SamplerAddressMode aMode)
	{
		WorldSpriteCommand sprite;
		// The diagonal scales the sprite to 60 by 60 and the last row places it. Y grows upward,
		// so a top edge at 60 shows at pixel row 68 (128 - 60).
		sprite.myTransform = Vesk::Matrix4x4({ 60, 0, 0, 0, 0, 60, 0, 0, 0, 0, 1, 0, aLeft, 60, 0, 1 });
		const float uvRect[4] = { 0.0f, 0.0f, 2.0f, 2.0f };
		std::memcpy(sprite.myUVRect, uvRect, sizeof(uvRect));
		sprite.mySharedData.myTexture = aTexture;
		sprite.myAddressMode = aMode;
		return sprite;
	}
}

class SpriteCommandDrawingTest : public EngineTest
{
protected:
	uint32_t CountScreenBatches(const std::vector<SpriteCommand>& someSprites)
	{
		// The counter is static and goes on counting across calls, so only the difference belongs
		// to this list. This takes one draw call for each batch.
		const uint32_t before = Vesk::DX11::ourDrawCallCount;
		DrawScreenSpriteCommands(someSprites, GetSpriteDrawer());
		return Vesk::DX11::ourDrawCallCount - before;
	}
};

TEST_F(SpriteCommandDrawingTest, ConsecutiveScreenSpritesWithEqualBatchParametersShareABatch)
{
	Vesk::TextureResource* red = LoadFixture("quadrants_bc1.dds");
	Vesk::TextureResource* other = LoadFixture("quadrants.png");
	BeginFrame();
	std::vector<SpriteCommand> sprites(10, MakeScreenSprite(red, { 0, 128 }, 4));
	EXPECT_EQ(CountScreenBatches(sprites), 1u);
	// The changes add up. Sprite 4 splits the list into 0-3, 4 and 5-9; sprite 5 then joins it,
	// still three; a normal map on sprite 9 cuts off a fourth.
	sprites[4].mySharedData.myTexture = other;
	EXPECT_EQ(CountScreenBatches(sprites), 3u);
	sprites[5].mySharedData.myTexture = other;
	EXPECT_EQ(CountScreenBatches(sprites), 3u);
	sprites[9].mySharedData.myNormalMap = red;
	EXPECT_EQ(CountScreenBatches(sprites), 4u);
	EXPECT_EQ(CountScreenBatches({}), 0u);
}

TEST_F(SpriteCommandDrawingTest, ListsAreDrawnInOrderWithEachWorldBatchsAddressMode)
{
	Vesk::TextureResource* quadrants = LoadFixture("quadrants_bc1.dds");
	Vesk::TextureResource* checker = LoadFixture("checker.dds");
	BeginFrame();
	// Later records cover earlier ones: the PNG sprite hides the DDS sprite's bottom-right quarter.
	DrawScreenSpriteCommands({ MakeScreenSprite(quadrants, { 4, 124 }, 40), MakeScreenSprite(LoadFixture("quadrants.png"), { 24, 104 }, 40) },
		GetSpriteDrawer());
	// The two differ in place and address mode only, so they come out different only if the mode
	// separates batches. They cover x 4 to 64 and 66 to 126 and do not overlap.
	const std::vector<WorldSpriteCommand> world = {
		MakeRepeatingWorldSprite(checker, 4, Vesk::SamplerAddressMode::Wrap),
		MakeRepeatingWorldSprite(checker, 66, Vesk::SamplerAddressMode::Mirror),
	};
	DrawWorldSpriteCommands(world, GetStateStack(), GetSpriteDrawer());
	// The last batch's mode stays set after the call, so whatever is drawn next with this state
	// stack starts from it.
	EXPECT_EQ(GetStateStack().GetState().mySamplerAddressMode, Vesk::SamplerAddressMode::Mirror);
	EXPECT_EQ(GetStateStack().GetState().mySamplerFilter, Vesk::SamplerFilter::Bilinear);
	const Platform::Pixels picture = ReadFrame();

	EXPECT_TRUE(PixelNear(picture, 10, 10, { 255, 0, 0, 255 }));
	// This pixel lies under both sprites: in the first one's bottom-right quarter and the second
	// one's top-left.
	EXPECT_TRUE(PixelNear(picture, 30, 30, { 255, 0, 0, 255 }));
	// At the centres of the 15-unit cells of the top row, the texture's rows are sampled exactly:
	// wrapped, its top row (black, white, ...); mirrored, its bottom row (white, black, ...).
	EXPECT_TRUE(PixelNear(picture, 4 + 7, 68 + 7, { 0, 0, 0, 255 }));
	EXPECT_TRUE(PixelNear(picture, 4 + 22, 68 + 7, { 255, 255, 255, 255 }));
	EXPECT_TRUE(PixelNear(picture, 66 + 7, 68 + 7, { 255, 255, 255, 255 }));
	EXPECT_TRUE(PixelNear(picture, 66 + 22, 68 + 7, { 0, 0, 0, 255 }));
	EXPECT_TRUE(MatchesReference(picture, "sprite_command_lists", myOutputFolder));
}
