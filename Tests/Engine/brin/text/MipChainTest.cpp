/*
 * Builds mip levels from small and atlas-sized pictures and checks their count, sizes and pixels.
 * The source picture is not among the returned levels, so index 0 is already half its size.
 */
#include <gtest/gtest.h>

#include "Engine/brin/text/MipChain.h"

using Vesk::AtlasPixel;

TEST(MipChainTest, EachLevelIsTheRoundedMeanOfTwoByTwoPixelsDownToOnePixel)
{
	const std::vector<AtlasPixel> picture = {
		{ 0, 0, 0, 0 }, { 255, 1, 10, 255 }, { 8, 8, 8, 8 }, { 8, 8, 8, 8 },
		{ 0, 2, 20, 255 }, { 255, 0, 30, 0 }, { 8, 8, 8, 8 }, { 12, 16, 20, 24 },
	};
	const std::vector<Vesk::MipLevel> levels = Vesk::BuildMipLevels(picture, 4, 2);
	ASSERT_EQ(levels.size(), 2u);
	EXPECT_EQ(levels[0].myWidth, 2u);
	EXPECT_EQ(levels[0].myHeight, 1u);
	// (0 + 255 + 0 + 255) / 4 = 127.5 rounds up; (0 + 1 + 2 + 0) / 4 = 0.75 rounds to 1.
	EXPECT_EQ(levels[0].myPixels[0], (AtlasPixel{ 128, 1, 15, 128 }));
	// The right-hand block divides evenly: (8 + 8 + 8 + 12) / 4 = 9 in the first channel, (8 + 8 +
	// 8 + 24) / 4 = 12 in the last.
	EXPECT_EQ(levels[0].myPixels[1], (AtlasPixel{ 9, 10, 11, 12 }));
	// Each level averages the already rounded one above: (128 + 9) / 2 = 68.5 gives 69, where the
	// eight source pixels would give 546 / 8 = 68.25, so 68.
	ASSERT_EQ(levels[1].myPixels.size(), 1u);
	// The last level has a single row, which stands for both rows of the mean.
	EXPECT_EQ(levels[1].myPixels[0], (AtlasPixel{ 69, 6, 13, 70 }));
}

TEST(MipChainTest, TheAtlasGetsTenLevelsBelowItsOwn)
{
	const std::vector<AtlasPixel> atlas(1024 * 1024, AtlasPixel{ 10, 20, 30, 40 });
	const std::vector<Vesk::MipLevel> levels = Vesk::BuildMipLevels(atlas, 1024, 1024);
	ASSERT_EQ(levels.size(), 10u);
	uint32_t size = 512;
	for (const Vesk::MipLevel& level : levels)
	{
		EXPECT_EQ(level.myWidth, size);
		EXPECT_EQ(level.myHeight, size);
		EXPECT_EQ(level.myPixels.size(), std::size_t{ size } * size);
		size /= 2;
	}
	EXPECT_EQ(levels.back().myPixels[0], (AtlasPixel{ 10, 20, 30, 40 }));
}
