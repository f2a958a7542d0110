/*
 * Answers GetAdapters from an override list when one is set, otherwise with the one adapter found
 * by probing the OpenGL renderer. The probe result stays in ourSystemAdapter, apart from the
 * override, so restoring does not discard it.
 */
#include "Platform/Graphics/AdapterList.h"

#include "Platform/Graphics/GlContext.h"
#include "Platform/Window/SdlWindow.h"
#include "Platform/Window/Video.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <string>

namespace Platform
{
	namespace
	{
		constexpr GLenum ourDedicatedMemoryInKilobytes = 0x9047; // GL_NVX_gpu_memory_info

		// Guards both optionals below. GetAdapters holds it during the probe too, so a concurrent
		// caller waits for the result.
		std::mutex ourMutex;
		// An empty list still counts as an override and lists no adapters.
		std::optional<std::vector<DXGI_ADAPTER_DESC>> ourOverride;
		std::optional<DXGI_ADAPTER_DESC> ourSystemAdapter;

		DXGI_ADAPTER_DESC Describe(const std::string& aName, SIZE_T aDedicatedMemory)
		{
			DXGI_ADAPTER_DESC description{};
			// One element stays free, and the zeroed description leaves the terminator there when
			// a long name is cut.
			const std::size_t length = std::min(aName.size(), std::size(description.Description) - 1);
			std::transform(aName.begin(), aName.begin() + static_cast<std::ptrdiff_t>(length), description.Description,
				[](char aCharacter) { return static_cast<WCHAR>(static_cast<unsigned char>(aCharacter)); });
			description.DedicatedVideoMemory = aDedicatedMemory;
			return description;
		}

		// Asks a throw-away context on a hidden window, leaving the caller's context current again.
		std::optional<DXGI_ADAPTER_DESC> ProbeRenderer()
		{
			SDL_Window* const window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
			if (window == nullptr)
			{
				return std::nullopt;
			}
			// Saved before Create, since the queries below need the new context to be current.
			SDL_Window* const previousWindow = SDL_GL_GetCurrentWindow();
			const SDL_GLContext previousContext = SDL_GL_GetCurrentContext();
			std::optional<DXGI_ADAPTER_DESC> description;
			std::string error;
			if (std::shared_ptr<GlContext> context = GlContext::Create(window, error))
			{
				GLint memory = 0;
				if (epoxy_has_gl_extension("GL_NVX_gpu_memory_info"))
				{
					glGetIntegerv(ourDedicatedMemoryInKilobytes, &memory);
				}
				// Widened before multiplying: 8388608 KB times 1024 is 8589934592 bytes, more than
				// a GLint holds. Without the extension the memory stays 0.
				description = Describe(reinterpret_cast<const char*>(glGetString(GL_RENDERER)), SIZE_T{1024} * static_cast<SIZE_T>(memory));
			}
			SDL_GL_MakeCurrent(previousWindow, previousContext);
			SDL_DestroyWindow(window);
			return description;
		}

		DXGI_ADAPTER_DESC FindSystemAdapter()
		{
			// Only a successful probe is kept. A call from another thread, or a failed probe, gets
			// the placeholder and leaves the next call free to try again.
			if (!ourSystemAdapter && InitVideo() && IsVideoThread())
			{
				ourSystemAdapter = ProbeRenderer();
			}
			// Still one adapter without a renderer, so that device creation reports the cause.
			return ourSystemAdapter.value_or(Describe("No OpenGL 4.5 core renderer", 0));
		}
	}

	std::vector<DXGI_ADAPTER_DESC> GetAdapters()
	{
		std::lock_guard lock(ourMutex);
		if (ourOverride)
		{
			return *ourOverride;
		}
		return {FindSystemAdapter()};
	}

	void OverrideAdapters(std::vector<DXGI_ADAPTER_DESC> anAdapters)
	{
		std::lock_guard lock(ourMutex);
		ourOverride = std::move(anAdapters);
	}

	void RestoreSystemAdapters()
	{
		std::lock_guard lock(ourMutex);
		ourOverride.reset();
	}
}
