/*
 * Implements the Win32 cursor calls on top of SDL cursors. SetCursor and ShowCursor change the
 * current handle and the display count under one mutex, then call ApplyCursor, which passes the
 * outcome to SDL on the video thread only. LoadCursorFromFileW decodes a file, makes an SDL cursor
 * from it and stores the handle in a list that nothing here shrinks, so a returned handle stays
 * usable.
 */
#include "Platform/Window/WinUser.h"

#include "Platform/Window/CursorFile.h"
#include "Platform/Window/SdlWindow.h"
#include "Platform/Window/Video.h"
#include "Platform/Window/WideText.h"

#include <SDL_events.h>
#include <SDL_mouse.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <mutex>
#include <vector>

struct HICON__
{
	SDL_Cursor* sdlCursor; // null: the system's arrow
};

namespace
{
	constexpr std::streamoff MaximumCursorFileSize = 4 * 1024 * 1024;

	std::mutex ourMutex;
	HICON__ ourArrow{ nullptr };
	// Owned through pointers so that a handle's address survives the growth of the vector.
	std::vector<std::unique_ptr<HICON__>> ourLoadedCursors;
	HCURSOR ourCurrentCursor = &ourArrow;
	// The cursor shows while this is 0 or more: one hide from 0 gives -1, and a second hide then
	// needs two shows.
	int ourDisplayCount = 0;

	// Compares addresses without following aCursor, so a stray handle does no harm. The caller
	// holds ourMutex.
	bool IsKnownCursor(HCURSOR aCursor)
	{
		if (aCursor == &ourArrow)
		{
			return true;
		}
		for (const std::unique_ptr<HICON__>& loaded : ourLoadedCursors)
		{
			if (loaded.get() == aCursor)
			{
				return true;
			}
		}
		return false;
	}

	// What SDL was last told, so that setting the same cursor every frame costs nothing.
	SDL_Cursor* ourAppliedCursor = nullptr;
	// -1 equals neither SDL_ENABLE nor SDL_DISABLE, so the first call always reaches SDL.
	int ourAppliedShown = -1;

	// SDL's cursor belongs to the thread that owns the windows; elsewhere only the state changes.
	void ApplyCursor()
	{
		// A change made on another thread reaches SDL with the next SetCursor or ShowCursor on the
		// video thread.
		if (!Platform::IsVideoThread())
		{
			return;
		}
		if (ourCurrentCursor != nullptr)
		{
			SDL_Cursor* cursor = ourCurrentCursor->sdlCursor != nullptr ? ourCurrentCursor->sdlCursor : SDL_GetDefaultCursor();
			if (cursor != nullptr && cursor != ourAppliedCursor)
			{
				SDL_SetCursor(cursor);
				ourAppliedCursor = cursor;
			}
		}
		// A null cursor hides the pointer whatever the count says.
		const int shown = ourDisplayCount >= 0 && ourCurrentCursor != nullptr ? SDL_ENABLE : SDL_DISABLE;
		if (shown != ourAppliedShown)
		{
			SDL_ShowCursor(shown);
			ourAppliedShown = shown;
		}
	}

	HCURSOR Fail(const std::string& aFile, const char* aReason)
	{
		std::fprintf(stderr, "Cannot load the cursor \"%s\": %s.\n", aFile.c_str(), aReason);
		std::fflush(stderr);
		return nullptr;
	}

	std::optional<std::vector<std::uint8_t>> ReadSmallFile(const std::string& aFile)
	{
		// Opened at its end, so that tellg gives the size before anything is allocated.
		std::ifstream stream(aFile, std::ios::binary | std::ios::ate);
		if (!stream)
		{
			return std::nullopt;
		}
		const std::streamoff size = stream.tellg();
		if (size < 0 || size > MaximumCursorFileSize)
		{
			return std::nullopt;
		}
		std::vector<std::uint8_t> data(static_cast<std::size_t>(size));
		stream.seekg(0);
		if (!stream.read(reinterpret_cast<char*>(data.data()), size))
		{
			return std::nullopt;
		}
		return data;
	}
}

int ShowCursor(BOOL aShow)
{
	std::lock_guard lock(ourMutex);
	ourDisplayCount += aShow != FALSE ? 1 : -1;
	ApplyCursor();
	return ourDisplayCount;
}

HCURSOR SetCursor(HCURSOR aCursor)
{
	std::lock_guard lock(ourMutex);
	if (aCursor != nullptr && !IsKnownCursor(aCursor))
	{
		// An unknown handle leaves the current cursor as it was.
		return nullptr;
	}
	const HCURSOR previous = ourCurrentCursor;
	ourCurrentCursor = aCursor;
	ApplyCursor();
	return previous;
}

HCURSOR LoadCursorW(HINSTANCE anInstance, LPCWSTR aName)
{
	return anInstance == nullptr && aName == IDC_ARROW ? &ourArrow : nullptr;
}

HCURSOR LoadCursorFromFileW(LPCWSTR aFileName)
{
	// A path widened byte by byte from UTF-8 is found under its bytes.
	std::string file = Platform::WideToUtf8(aFileName);
	std::optional<std::vector<std::uint8_t>> data = ReadSmallFile(file);
	const std::optional<std::string> bytes = Platform::WidenedBytes(aFileName);
	// Example: the bytes C3 A9, widened one by one, become U+00C3 U+00A9. As UTF-8 that is C3 83
	// C2 A9, so the second attempt uses C3 A9.
	if (!data && bytes && *bytes != file)
	{
		data = ReadSmallFile(*bytes);
		file = data ? *bytes : file;
	}
	if (!data)
	{
		return Fail(file, "the file is missing, unreadable or too large");
	}
	Platform::CursorFileResult result = Platform::ReadCursorFile(*data);
	if (!result.image)
	{
		return Fail(file, result.error.c_str());
	}
	if (!Platform::InitVideo())
	{
		return Fail(file, "no display is available");
	}

	Platform::CursorImage& image = *result.image;
	// The surface borrows the image's pixels, so result has to outlive it.
	SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height, 32,
		image.width * 4, SDL_PIXELFORMAT_RGBA32);
	if (surface == nullptr)
	{
		return Fail(file, SDL_GetError());
	}
	SDL_Cursor* cursor = SDL_CreateColorCursor(surface, image.hotSpotX, image.hotSpotY);
	SDL_FreeSurface(surface);
	if (cursor == nullptr)
	{
		return Fail(file, SDL_GetError());
	}

	// Locked only now, so that reading and decoding a file never holds up the other cursor calls.
	std::lock_guard lock(ourMutex);
	ourLoadedCursors.push_back(std::make_unique<HICON__>(HICON__{ cursor }));
	return ourLoadedCursors.back().get();
}

HICON LoadIconW(HINSTANCE, LPCWSTR)
{
	return nullptr;
}
