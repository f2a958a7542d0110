/*
 * Holds the start options as plain data. The initial values also act as markers: MergeParameters
 * takes a field equal to its default as not given, so changing a default changes which caller
 * values count as chosen.
 */
#pragma once

#include "CommonUtilities/Math/Color.h"
#include "Platform/Window/WindowHandle.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Vesk
{
	struct PixelSize
	{
		uint32_t width = 0;
		uint32_t height = 0;

		bool operator==(const PixelSize&) const = default;
	};

	using WindowCallback = std::function<int64_t(HWND aWindow, uint32_t aMessage, uint64_t aWParam, int64_t anLParam)>;

	// The engine's start parameters, and the shape of the settings the settings document fills.
	struct EngineCreateParameters
	{
		WindowCallback windowCallback;
		std::function<void()> extraCallback1;
		std::function<void()> extraCallback2;
		PixelSize windowSize{ 1280, 720 };
		PixelSize renderSize{ 1280, 720 };
		PixelSize targetSize{ 1280, 720 };
		// Has low bits set, so IsDebugFeatureInMask reports every feature as on.
		uint32_t debugFeatures = 3;
		CommonUtilities::Color clearColor = CommonUtilities::Color(3.0f / 255.0f, 0.6f, 176.0f / 255.0f, 1.0f);
		// Points to a handle, so check it before dereferencing.
		HWND* hwnd = nullptr;
		HINSTANCE hInstance = nullptr;
		std::wstring title;
		bool enableVsync = false;
		bool startInFullscreen = false;
		uint32_t windowStyle = 0;
		bool useLetterboxAndPillarbox = false;
	};
}
