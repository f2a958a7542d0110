/*
 * Builds the engine's parameters by comparing the caller's values with a freshly
 * default-constructed set, field by field, and falling back to the settings where they match. The
 * handles and the window callback bypass this choice and come from the caller alone.
 */
#include "Engine/brin/EngineParameters.h"

namespace Vesk
{
	namespace
	{
		template <typename T>
		T Choose(const T& aGiven, const T& aDefault, const T& aSetting)
		{
			// A given 1280 against a default of 1280 and a setting of 1920 yields 1920, even if
			// the caller meant 1280; a given 800 stays 800.
			return aGiven == aDefault ? aSetting : aGiven;
		}

		bool SameColor(const CommonUtilities::Color& aLeft, const CommonUtilities::Color& aRight)
		{
			// Exact float comparison works here because an untouched colour holds the same values
			// as the default.
			return aLeft.r == aRight.r && aLeft.g == aRight.g && aLeft.b == aRight.b && aLeft.a == aRight.a;
		}

		PixelSize ChooseSize(const PixelSize& aGiven, const PixelSize& aDefault, const PixelSize& aSetting)
		{
			// Each side is chosen alone: 800 by 720 given, with 1920 by 1080 in the settings,
			// becomes 800 by 1080.
			return PixelSize{ Choose(aGiven.width, aDefault.width, aSetting.width), Choose(aGiven.height, aDefault.height, aSetting.height) };
		}
	}

	EngineCreateParameters MergeParameters(const EngineCreateParameters& aGiven, const EngineCreateParameters& aSettings)
	{
		const EngineCreateParameters defaults;
		EngineCreateParameters merged;
		merged.windowCallback = aGiven.windowCallback;
		merged.windowSize = ChooseSize(aGiven.windowSize, defaults.windowSize, aSettings.windowSize);
		merged.renderSize = ChooseSize(aGiven.renderSize, defaults.renderSize, aSettings.renderSize);
		merged.targetSize = ChooseSize(aGiven.targetSize, defaults.targetSize, aSettings.targetSize);
		// Needs the merged render size, so it follows that step. A single zero side is kept.
		if (merged.targetSize == PixelSize{ 0, 0 })
		{
			merged.targetSize = merged.renderSize;
		}
		merged.windowStyle = Choose(aGiven.windowStyle, defaults.windowStyle, aSettings.windowStyle);
		merged.clearColor = SameColor(aGiven.clearColor, defaults.clearColor) ? aSettings.clearColor : aGiven.clearColor;
		merged.title = Choose(aGiven.title, defaults.title, aSettings.title);
		merged.enableVsync = Choose(aGiven.enableVsync, defaults.enableVsync, aSettings.enableVsync);
		merged.startInFullscreen = Choose(aGiven.startInFullscreen, defaults.startInFullscreen, aSettings.startInFullscreen);
		merged.useLetterboxAndPillarbox =
			Choose(aGiven.useLetterboxAndPillarbox, defaults.useLetterboxAndPillarbox, aSettings.useLetterboxAndPillarbox);
		merged.debugFeatures = Choose(aGiven.debugFeatures, defaults.debugFeatures, aSettings.debugFeatures);
		merged.hwnd = aGiven.hwnd;
		merged.hInstance = aGiven.hInstance;
		return merged;
	}
}
