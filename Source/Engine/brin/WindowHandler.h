#pragma once

#include "Engine/brin/EngineCreateParameters.h"
#include "Platform/Window/WinUser.h"

namespace Vesk
{
	// Creates (or adopts) the program's window and owns its window procedure, which hands every
	// message to the game's callback first.
	class WindowHandler
	{
	public:
		WindowHandler() = default;
		// The window stays; it no longer reaches this handler.
		~WindowHandler();
		WindowHandler(const WindowHandler&) = delete;
		WindowHandler& operator=(const WindowHandler&) = delete;

		static constexpr DWORD FramedStyle = WS_OVERLAPPEDWINDOW;
		static constexpr DWORD PopupStyle = WS_POPUP | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;

		// Style of the window for a windowStyle value: 0 framed, 1 full-screen pop-up, others none.
		static DWORD GetWindowStyle(uint32_t aWindowStyle);

		// Creates the window unless *aWindow already points at one, and then points *aWindow at
		// the window handle. Stores the module handle in *anInstance.
		bool Init(const EngineCreateParameters& aParameters, HINSTANCE* anInstance, HWND** aWindow);
		// Sets the whole window's size, frame included; the position stays.
		void SetResolution(const PixelSize& aSize);
		void DestroyWindow();

		HWND GetWindowHandle() const { return myWindowHandle; }
		const PixelSize& GetInitialSize() const { return myInitialSize; }
		const PixelSize& GetOuterSize() const { return myOuterSize; }

		static LRESULT WndProc(HWND aWindow, UINT aMessage, WPARAM aWParam, LPARAM anLParam);

	private:
		HWND myWindowHandle = nullptr;
		WNDCLASSEXW myWindowClass{};
		WindowCallback myWindowCallback;
		PixelSize myInitialSize;
		PixelSize myOuterSize;
	};
}
