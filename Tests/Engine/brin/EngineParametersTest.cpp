/*
 * Checks how start parameters given by the caller are merged with those from the settings, and how
 * a debug mask is matched against a feature. MergeParameters takes the caller's parameters first
 * and the settings second, and a caller's field counts as chosen only if it differs from its
 * default. Sizes are merged part by part, the colour as a whole. A target size of zero is replaced
 * last, from the render size that came out of the merge.
 */
#include <gtest/gtest.h>

#include "Engine/brin/DebugFeature.h"
#include "Engine/brin/EngineParameters.h"

namespace
{
	// The window size here differs from the default 1280x720 in both parts, so a merged size shows
	// which side supplied it.
	Vesk::EngineCreateParameters MakeSettings()
	{
		Vesk::EngineCreateParameters settings;
		settings.windowSize = { 1920, 1080 };
		settings.renderSize = { 1600, 900 };
		settings.targetSize = { 800, 600 };
		settings.windowStyle = 0;
		settings.clearColor = CommonUtilities::Color(0.1f, 0.2f, 0.3f, 1.0f);
		settings.title = L"From settings";
		settings.enableVsync = true;
		settings.startInFullscreen = true;
		settings.useLetterboxAndPillarbox = true;
		settings.debugFeatures = 16;
		return settings;
	}
}

TEST(EngineParametersTest, FieldsLeftAtTheirDefaultsComeFromTheSettings)
{
	const Vesk::EngineCreateParameters merged = Vesk::MergeParameters(Vesk::EngineCreateParameters(), MakeSettings());
	EXPECT_EQ(merged.windowSize, (Vesk::PixelSize{ 1920, 1080 }));
	EXPECT_EQ(merged.renderSize, (Vesk::PixelSize{ 1600, 900 }));
	EXPECT_EQ(merged.targetSize, (Vesk::PixelSize{ 800, 600 }));
	EXPECT_FLOAT_EQ(merged.clearColor.g, 0.2f);
	EXPECT_EQ(merged.title, L"From settings");
	EXPECT_TRUE(merged.enableVsync);
	EXPECT_TRUE(merged.startInFullscreen);
	EXPECT_TRUE(merged.useLetterboxAndPillarbox);
	EXPECT_EQ(merged.debugFeatures, 16u);
}

TEST(EngineParametersTest, FieldsTheCallerChangedWin)
{
	// As the game's start-up fills them.
	HWND window = nullptr;
	Vesk::EngineCreateParameters given;
	given.windowCallback = [](HWND, uint32_t, uint64_t, int64_t) -> int64_t { return 7; };
	given.extraCallback1 = [] {};
	given.title = L"Tarnwick";
	given.windowStyle = 1;
	given.debugFeatures = 32;
	given.windowSize = { 1280, 800 }; // only the height differs from the default
	given.clearColor.a = 0.5f;         // one component of four
	// The pointer is what counts, not the handle behind it, which is still null here.
	given.hwnd = &window;

	Vesk::EngineCreateParameters settings = MakeSettings();
	settings.hwnd = nullptr;
	const Vesk::EngineCreateParameters merged = Vesk::MergeParameters(given, settings);
	EXPECT_EQ(merged.title, L"Tarnwick");
	EXPECT_EQ(merged.windowStyle, 1u);
	EXPECT_EQ(merged.debugFeatures, 32u);
	// The width 1280 equals the default and gives way to the settings' 1920, while the height 800
	// was changed and stays.
	EXPECT_EQ(merged.windowSize, (Vesk::PixelSize{ 1920, 800 }));
	// Unlike a size, the colour is taken whole: changing only the alpha also keeps the caller's
	// red, not the 0.1 of the settings.
	EXPECT_FLOAT_EQ(merged.clearColor.r, given.clearColor.r);
	EXPECT_FLOAT_EQ(merged.clearColor.a, 0.5f);
	EXPECT_EQ(merged.hwnd, &window);
	ASSERT_TRUE(merged.windowCallback);
	EXPECT_EQ(merged.windowCallback(nullptr, 0, 0, 0), 7);
	// Unlike windowCallback, extraCallback1 is not carried over: the caller set it, yet the merged
	// one is empty.
	EXPECT_FALSE(merged.extraCallback1);
}

TEST(EngineParametersTest, AnExplicitDefaultCannotBeToldApartFromNoChoice)
{
	Vesk::EngineCreateParameters given;
	given.windowSize = { 1280, 720 };
	given.enableVsync = false;
	const Vesk::EngineCreateParameters merged = Vesk::MergeParameters(given, MakeSettings());
	// Both given values equal the defaults, so the settings win; a caller cannot turn vsync off
	// this way when the settings turn it on.
	EXPECT_EQ(merged.windowSize, (Vesk::PixelSize{ 1920, 1080 }));
	EXPECT_TRUE(merged.enableVsync);
}

TEST(EngineParametersTest, AZeroTargetSizeBecomesTheRenderSize)
{
	Vesk::EngineCreateParameters settings = MakeSettings();
	settings.targetSize = { 0, 0 };
	EXPECT_EQ(Vesk::MergeParameters(Vesk::EngineCreateParameters(), settings).targetSize, (Vesk::PixelSize{ 1600, 900 }));

	Vesk::EngineCreateParameters given;
	// The fallback uses the merged render size: the caller's 640x480 wins over the settings'
	// 1600x900 and becomes the target too.
	given.renderSize = { 640, 480 };
	EXPECT_EQ(Vesk::MergeParameters(given, settings).targetSize, (Vesk::PixelSize{ 640, 480 }));
}

// A mask with a bit of 0x1FF set matches whichever feature is asked for, which is why 3 is enough
// for FileWatcher. Higher bits need a direct match: 0x400 and 0x600 share 0x400, whereas 0x200
// does not bring in PerformanceGraph.
TEST(DebugFeatureTest, AnyOfTheLowNineBitsTurnsEveryFeatureOn)
{
	struct Case
	{
		uint32_t mask;
		uint32_t feature;
		bool on;
	};
	const Case cases[] = {
		{ 32, Vesk::DebugFeature::PerformanceGraph, true },
		{ 32, Vesk::DebugFeature::FileWatcher, true },
		{ 3, Vesk::DebugFeature::FileWatcher, true },
		{ 0, Vesk::DebugFeature::PerformanceGraph, false },
		{ 0, Vesk::DebugFeature::FileWatcher, false },
		{ 0x200, Vesk::DebugFeature::PerformanceGraph, false },
		{ 0x200, 0x200, true },
		{ 0x400, 0x600, true },
	};
	for (const Case& testCase : cases)
	{
		EXPECT_EQ(Vesk::IsDebugFeatureInMask(testCase.mask, testCase.feature), testCase.on) << testCase.mask << " " << testCase.feature;
	}
}
