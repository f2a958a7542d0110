#include "Platform/Image/DdsReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

// The textures our texture script paints, as the engine reads them for a model: a full mip chain
// of 32-bit pixels, the normal and material maps read linearly and the albedo as sRGB.
namespace
{
	using Texel = std::array<std::uint8_t, 4>;

	Platform::DecodedImage Read(const std::string& aFile, const bool aSrgb)
	{
		Platform::ImageResult result = Platform::ReadDds(std::string(TARNWICK_DATA_DIR) + "/" + aFile, aSrgb);
		EXPECT_TRUE(result.image.has_value()) << aFile << ": " << result.error;
		return result.image ? std::move(*result.image) : Platform::DecodedImage{};
	}

	void ExpectFullChain(const Platform::DecodedImage& anImage, const std::string& aFile)
	{
		ASSERT_FALSE(anImage.mips.empty()) << aFile;
		EXPECT_EQ(anImage.mips.back().width, 1u) << aFile;
		EXPECT_EQ(anImage.mips.back().height, 1u) << aFile;
	}

	Texel TexelAt(const Platform::MipLevel& aLevel, const std::uint32_t anX, const std::uint32_t aY)
	{
		const std::size_t at = aY * aLevel.rowPitch + anX * 4;
		return { aLevel.bytes[at], aLevel.bytes[at + 1], aLevel.bytes[at + 2], aLevel.bytes[at + 3] };
	}
}

// Every model without maps of its own names these: a normal map that bends no normal, a material
// map with no occlusion, full roughness and no metal, and a white albedo that its tint colours,
// at every distance.
TEST(TextureContent, TheDefaultMapsHoldOneNeutralTexelInEveryLevel)
{
	struct Case
	{
		const char* file;
		DXGI_FORMAT format;
		Texel texel;
	};
	for (const Case& testCase : { Case{ "Textures/T_Default_N.dds", DXGI_FORMAT_R8G8B8A8_UNORM, { 128, 128, 255, 255 } },
			 Case{ "Textures/T_Default_M.dds", DXGI_FORMAT_R8G8B8A8_UNORM, { 255, 255, 0, 255 } },
			 Case{ "Textures/Def.dds", DXGI_FORMAT_R8G8B8A8_UNORM_SRGB, { 255, 255, 255, 255 } } })
	{
		const Platform::DecodedImage image = Read(testCase.file, false);
		EXPECT_EQ(image.format, testCase.format) << testCase.file;
		ExpectFullChain(image, testCase.file);
		for (const Platform::MipLevel& level : image.mips)
		{
			for (std::uint32_t y = 0; y < level.height; ++y)
			{
				for (std::uint32_t x = 0; x < level.width; ++x)
				{
					ASSERT_EQ(TexelAt(level, x, y), testCase.texel) << testCase.file << " level " << level.width << " at " << x << ", " << y;
				}
			}
		}
	}
}

namespace
{
	// The mean difference of all channels between two columns of a level, or two rows.
	double LineDifference(const Platform::MipLevel& aLevel, const bool aColumns, const std::uint32_t aFirst, const std::uint32_t aSecond)
	{
		const std::uint32_t length = aColumns ? aLevel.height : aLevel.width;
		long total = 0;
		for (std::uint32_t along = 0; along < length; ++along)
		{
			const Texel first = aColumns ? TexelAt(aLevel, aFirst, along) : TexelAt(aLevel, along, aFirst);
			const Texel second = aColumns ? TexelAt(aLevel, aSecond, along) : TexelAt(aLevel, along, aSecond);
			for (std::size_t channel = 0; channel < 3; ++channel)
			{
				total += std::abs(first[channel] - second[channel]);
			}
		}
		return static_cast<double>(total) / (length * 3.0);
	}
}

// The floors and the level kit's stone, walls and trim: opaque sRGB albedos that repeat across a
// large surface without a seam, where the last column or row meets the first no more sharply than
// two neighbours inside.
TEST(TextureContent, RepeatingAlbedosAreOpaqueAndHaveNoSeam)
{
	std::vector<std::string> files{ "Textures/T_StoneFloor_C.dds" };
	for (const char* palette : { "Hub", "Level1", "Level2", "Level3" })
	{
		for (const char* surface : { "Floor", "Wall", "Trim" })
		{
			files.push_back(std::string("Textures/Kit/T_Kit_") + palette + "_" + surface + ".dds");
		}
	}
	for (const std::string& file : files)
	{
		const Platform::DecodedImage image = Read(file, true);
		EXPECT_TRUE(image.IsSrgb()) << file;
		ExpectFullChain(image, file);
		if (image.mips.empty())
		{
			continue;
		}
		const Platform::MipLevel& level = image.mips.front();
		for (std::size_t at = 3; at < level.bytes.size(); at += 4)
		{
			ASSERT_EQ(level.bytes[at], 255) << file << " texel " << at / 4;
		}
		for (const bool columns : { true, false })
		{
			const std::uint32_t lines = columns ? level.width : level.height;
			double inside = 0.0;
			for (std::uint32_t line = 1; line < lines; ++line)
			{
				inside += LineDifference(level, columns, line - 1, line);
			}
			inside /= lines - 1;
			EXPECT_LT(LineDifference(level, columns, lines - 1, 0), 2.0 * inside) << file << (columns ? " columns" : " rows");
		}
	}
}

// The portal's glow is stored as sRGB, so the model shader reads it as colour, and is bright: its
// centre, where the swirl winds in, is near white and brighter than its rim.
TEST(TextureContent, ThePortalSwirlIsBrightestAtItsCentre)
{
	const std::string file = "Textures/T_Portal.dds";
	const Platform::DecodedImage image = Read(file, false);
	EXPECT_TRUE(image.IsSrgb());
	ExpectFullChain(image, file);
	ASSERT_FALSE(image.mips.empty());
	const Platform::MipLevel& level = image.mips.front();
	const Texel centre = TexelAt(level, level.width / 2, level.height / 2);
	const Texel rim = TexelAt(level, 0, level.height / 2);
	for (std::size_t channel = 0; channel < 3; ++channel)
	{
		EXPECT_GE(centre[channel], 230) << "channel " << channel;
		EXPECT_GT(centre[channel], rim[channel]) << "channel " << channel;
	}
}

namespace
{
	constexpr std::size_t ourBc3BlockSize = 16;

	// A BC3 block whose alpha is one value in all sixteen texels: both end points that value and
	// every index naming the first, whichever of the two alpha modes the end points select.
	bool HasUniformAlpha(const Platform::MipLevel& aLevel, const std::uint32_t aBlockX, const std::uint32_t aBlockY, const std::uint8_t anAlpha)
	{
		const std::uint8_t* block = aLevel.bytes.data() + aBlockY * aLevel.rowPitch + aBlockX * ourBc3BlockSize;
		return block[0] == anAlpha && block[1] == anAlpha && std::all_of(block + 2, block + 8, [](const std::uint8_t aByte) { return aByte == 0; });
	}

	// The first colour end point of a block, as 5:6:5.
	std::uint16_t FirstColour(const Platform::MipLevel& aLevel, const std::uint32_t aBlockX, const std::uint32_t aBlockY)
	{
		const std::uint8_t* block = aLevel.bytes.data() + aBlockY * aLevel.rowPitch + aBlockX * ourBc3BlockSize;
		return static_cast<std::uint16_t>(block[8] | block[9] << 8);
	}
}

// The logos, the screens, the menus' title, panel and controls, the display's icons, the popup, the
// dialogue's box, speakers and prompts, and the currency's coin and price: the interface's stored
// size is its size on screen, so it is checked exactly. Each is sRGB with alpha and a full mip
// chain for the smaller resolutions, clear at its corners, where the colour carries on rather than
// falling to black (which would fringe every edge once filtered), and solid somewhere.
TEST(TextureContent, TheInterfaceSpritesAreClearAroundSolidMarks)
{
	struct Case
	{
		const char* file;
		std::uint32_t width;
		std::uint32_t height;
	};
	for (const Case& testCase : { Case{ "Sprites/vesk_logo.dds", 1200, 400 }, Case{ "Sprites/Logo/group_logo.dds", 800, 400 },
			 Case{ "Sprites/UI_controls.dds", 1600, 1100 }, Case{ "Sprites/UI_credits.dds", 1600, 1100 },
			 Case{ "Sprites/UI_currency.dds", 56, 56 }, Case{ "Sprites/UI_currency_unlock.dds", 600, 120 },
			 Case{ "Sprites/UI_heartFull.dds", 60, 60 }, Case{ "Sprites/UI_heartEmpty.dds", 60, 60 },
			 Case{ "Sprites/UI_energyFull.dds", 60, 60 }, Case{ "Sprites/UI_energyEmpty.dds", 60, 60 },
			 Case{ "Sprites/UI_magic_missile.dds", 1000, 800 }, Case{ "Sprites/UI/Dialogue/dialogue_background.dds", 1000, 256 },
			 Case{ "Sprites/UI/Dialogue/golem_left.dds", 256, 256 }, Case{ "Sprites/UI/Dialogue/golem_right.dds", 256, 256 },
			 Case{ "Sprites/UI/Dialogue/keeper_left.dds", 256, 256 }, Case{ "Sprites/UI/Dialogue/keeper_right.dds", 256, 256 },
			 Case{ "Sprites/UI/ui_spritesheet_2.dds", 1280, 1040 },
			 Case{ "Sprites/UI_Title.dds", 1600, 600 }, Case{ "Sprites/UI_BG_01.dds", 620, 300 }, Case{ "Sprites/UI_sliderBG.dds", 230, 20 },
			 Case{ "Sprites/UI_slider.dds", 30, 30 }, Case{ "Sprites/UI_settings_tickboxFull.dds", 40, 40 },
			 Case{ "Sprites/UI_settings_tickboxEmpty.dds", 40, 40 } })
	{
		const Platform::DecodedImage image = Read(testCase.file, false);
		EXPECT_EQ(image.format, DXGI_FORMAT_BC3_UNORM_SRGB) << testCase.file;
		EXPECT_EQ(image.width, testCase.width) << testCase.file;
		EXPECT_EQ(image.height, testCase.height) << testCase.file;
		ExpectFullChain(image, testCase.file);
		if (image.mips.empty())
		{
			continue;
		}
		const Platform::MipLevel& level = image.mips.front();
		const std::uint32_t lastX = (level.width + 3) / 4 - 1;
		const std::uint32_t lastY = (level.height + 3) / 4 - 1;
		for (const auto& [x, y] : { std::pair{ 0u, 0u }, std::pair{ lastX, 0u }, std::pair{ 0u, lastY }, std::pair{ lastX, lastY } })
		{
			EXPECT_TRUE(HasUniformAlpha(level, x, y, 0)) << testCase.file << " block " << x << ", " << y;
			EXPECT_NE(FirstColour(level, x, y), 0) << testCase.file << " block " << x << ", " << y;
		}
		bool isSolidSomewhere = false;
		for (std::uint32_t y = 0; y <= lastY && !isSolidSomewhere; ++y)
		{
			for (std::uint32_t x = 0; x <= lastX && !isSolidSomewhere; ++x)
			{
				isSolidSomewhere = HasUniformAlpha(level, x, y, 255);
			}
		}
		EXPECT_TRUE(isSolidSomewhere) << testCase.file;
	}
}

// The dialogue box cuts its continue prompt from this sheet by rectangles counted from the top row:
// the pad's A from (1020, 938) to (1105, 1026), the Enter key from (1020, 533) to (1200, 643). Each
// holds a solid icon, and nothing lies outside them, where a rectangle counted from the bottom row
// or shifted would land.
TEST(TextureContent, TheContinuePromptsFillTheirRectanglesOfTheSheet)
{
	struct Rectangle
	{
		std::uint32_t left;
		std::uint32_t top;
		std::uint32_t right;
		std::uint32_t bottom;

		bool Overlaps(const std::uint32_t aBlockX, const std::uint32_t aBlockY) const
		{
			return aBlockX * 4 < right && aBlockX * 4 + 4 > left && aBlockY * 4 < bottom && aBlockY * 4 + 4 > top;
		}

		bool Holds(const std::uint32_t aBlockX, const std::uint32_t aBlockY) const
		{
			return aBlockX * 4 >= left && aBlockX * 4 + 4 <= right && aBlockY * 4 >= top && aBlockY * 4 + 4 <= bottom;
		}
	};
	const Rectangle prompts[] = { { 1020, 938, 1105, 1026 }, { 1020, 533, 1200, 643 } };
	const Platform::DecodedImage image = Read("Sprites/UI/ui_spritesheet_2.dds", false);
	ASSERT_FALSE(image.mips.empty());
	const Platform::MipLevel& level = image.mips.front();
	std::size_t strayBlocks = 0;
	std::vector<bool> solid(std::size(prompts), false);
	for (std::uint32_t y = 0; y < level.height / 4; ++y)
	{
		for (std::uint32_t x = 0; x < level.width / 4; ++x)
		{
			const bool inAny = std::any_of(std::begin(prompts), std::end(prompts), [&](const Rectangle& aPrompt) { return aPrompt.Overlaps(x, y); });
			strayBlocks += inAny || HasUniformAlpha(level, x, y, 0) ? 0 : 1;
			for (std::size_t prompt = 0; prompt < std::size(prompts); ++prompt)
			{
				solid[prompt] = solid[prompt] || (prompts[prompt].Holds(x, y) && HasUniformAlpha(level, x, y, 255));
			}
		}
	}
	EXPECT_EQ(strayBlocks, 0u);
	EXPECT_TRUE(solid[0]) << "the pad's A";
	EXPECT_TRUE(solid[1]) << "the Enter key";
}

namespace
{
	// Texels of a rectangle, given in fractions of the level's size, from left and top.
	struct Area
	{
		double left;
		double top;
		double right;
		double bottom;
	};

	template <typename Visit>
	void ForEachTexel(const Platform::MipLevel& aLevel, const Area& anArea, const Visit& aVisit)
	{
		for (auto y = static_cast<std::uint32_t>(anArea.top * aLevel.height); y < static_cast<std::uint32_t>(anArea.bottom * aLevel.height); ++y)
		{
			for (auto x = static_cast<std::uint32_t>(anArea.left * aLevel.width); x < static_cast<std::uint32_t>(anArea.right * aLevel.width); ++x)
			{
				aVisit(x, y);
			}
		}
	}

	// The share of an area's texels whose colour differs between two pictures of one size.
	double DifferingShare(const Platform::MipLevel& aFirst, const Platform::MipLevel& aSecond, const Area& anArea)
	{
		std::size_t differing = 0;
		std::size_t all = 0;
		ForEachTexel(aFirst, anArea,
			[&](const std::uint32_t anX, const std::uint32_t aY)
			{
				differing += TexelAt(aFirst, anX, aY) != TexelAt(aSecond, anX, aY) ? 1 : 0;
				++all;
			});
		return static_cast<double>(differing) / static_cast<double>(all);
	}
}

// The level objects' albedos: sRGB with a full mip chain, opaque but for the healing station's
// glass, which lets its liquid show through.
TEST(TextureContent, LevelObjectAlbedosAreSrgbAndOpaqueButForGlass)
{
	for (const char* file : { "Textures/T_Crate.dds", "Textures/T_CrateDamaged.dds", "Textures/T_Crystal_01.dds", "Textures/T_Gate.dds",
			 "Textures/T_CurrencyGate.dds", "Textures/T_Switch_Deactivated.dds", "Textures/T_Switch_Active.dds", "Textures/T_Spawner.dds",
			 "Textures/T_Keystone.dds", "Textures/T_HealthUpgrade.dds", "Models/Props/Upgrade Station/T_Intro_drop.dds",
			 "Models/Props/Healing Station/T_Healing_Station.dds" })
	{
		const Platform::DecodedImage image = Read(file, true);
		EXPECT_TRUE(image.IsSrgb()) << file;
		ExpectFullChain(image, file);
		if (image.mips.empty())
		{
			continue;
		}
		const Platform::MipLevel& level = image.mips.front();
		// The glass is the top right quarter of the station's texture.
		const bool hasGlass = std::string(file).ends_with("T_Healing_Station.dds");
		std::size_t wrongAlpha = 0;
		ForEachTexel(level, { 0, 0, 1, 1 },
			[&](const std::uint32_t anX, const std::uint32_t aY)
			{
				const bool isGlass = hasGlass && anX >= level.width / 2 && aY < level.height / 2;
				const std::uint8_t alpha = TexelAt(level, anX, aY)[3];
				wrongAlpha += (isGlass ? alpha < 255 && alpha > 0 : alpha == 255) ? 0 : 1;
			});
		EXPECT_EQ(wrongAlpha, 0u) << file;
	}
}

// A hit swaps a crate's or a switch's texture on the same model, so each pair shares its layout:
// the damaged crate keeps the iron frame and cracks only the planks; the lit switch keeps its stone
// (the left half) and lights only the runes (the right half).
TEST(TextureContent, SwappedTexturesChangeOnlyWhatTheHitChanges)
{
	struct Case
	{
		const char* before;
		const char* after;
		Area same;
		Area changed;
	};
	for (const Case& testCase : { Case{ "Textures/T_Crate.dds", "Textures/T_CrateDamaged.dds", { 0, 0, 1, 0.1 }, { 0.15, 0.15, 0.85, 0.85 } },
			 Case{ "Textures/T_Switch_Deactivated.dds", "Textures/T_Switch_Active.dds", { 0, 0, 0.5, 1 }, { 0.5, 0, 1, 1 } } })
	{
		const Platform::DecodedImage before = Read(testCase.before, true);
		const Platform::DecodedImage after = Read(testCase.after, true);
		ASSERT_FALSE(before.mips.empty() || after.mips.empty()) << testCase.after;
		ASSERT_EQ(before.width, after.width) << testCase.after;
		ASSERT_EQ(before.height, after.height) << testCase.after;
		EXPECT_EQ(DifferingShare(before.mips.front(), after.mips.front(), testCase.same), 0.0) << testCase.after;
		EXPECT_GT(DifferingShare(before.mips.front(), after.mips.front(), testCase.changed), 0.05) << testCase.after;
	}
}
