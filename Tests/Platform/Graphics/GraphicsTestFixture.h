#pragma once

#include <gtest/gtest.h>

#include "Platform/Graphics/ComPtr.h"
#include "Platform/Graphics/D3D11.h"
#include "Platform/Graphics/ReadBack.h"

#include <array>
#include <cstdint>

using Microsoft::WRL::ComPtr;

using Rgba = std::array<std::uint8_t, 4>;

// A hidden window of the window layer; the test destroys it.
HWND CreateGraphicsTestWindow(int aWidth, int aHeight);

// The swap chain as the engine describes it: the window's size, sRGB, one buffer.
DXGI_SWAP_CHAIN_DESC EngineSwapChainDescription(HWND aWindow);

Rgba PixelAt(const Platform::Pixels& aPixels, UINT anX, UINT aY);

// Every pixel of the picture within aTolerance of the colour, per channel.
testing::AssertionResult AllPixelsNear(const Platform::Pixels& aPixels, const Rgba& aColor, int aTolerance = 0);
// The same for the pixels from (aLeft, aTop) up to, not including, (aRight, aBottom).
testing::AssertionResult RectangleNear(const Platform::Pixels& aPixels, UINT aLeft, UINT aTop, UINT aRight, UINT aBottom,
	const Rgba& aColor, int aTolerance = 0);

// A device with its swap chain on a 320 by 200 window, made on the test's thread, which is
// therefore the render thread.
class GraphicsTest : public testing::Test
{
protected:
	static constexpr UINT ourWidth = 320;
	static constexpr UINT ourHeight = 200;

	void SetUp() override;
	void TearDown() override;

	ComPtr<ID3D11Texture2D> CreateTexture(UINT aWidth, UINT aHeight, DXGI_FORMAT aFormat, UINT aBindFlags);
	ComPtr<ID3D11RenderTargetView> CreateBackBufferView();
	// The main depth buffer as the engine builds it: 32-bit typeless, viewed as D32_FLOAT.
	ComPtr<ID3D11DepthStencilView> CreateDepthBufferView(UINT aWidth, UINT aHeight);
	void Clear(ID3D11RenderTargetView* aView, const Rgba& aLinearColor);

	HWND myWindow = nullptr;
	ComPtr<IDXGISwapChain> mySwapChain;
	ComPtr<ID3D11Device> myDevice;
	ComPtr<ID3D11DeviceContext> myContext;
};

// Draws with raw OpenGL into whatever the context has bound, so that tests can see viewports,
// depth state and targets act on drawing. Render thread, after a context call made the device's
// GL context current.
class RawDraw
{
public:
	RawDraw();
	~RawDraw();
	RawDraw(const RawDraw&) = delete;
	RawDraw& operator=(const RawDraw&) = delete;

	// A triangle covering the whole viewport at the given clip-space depth, in one colour on the
	// first two targets; clockwise on screen, the front face by default.
	void FullViewport(float aDepth, const std::array<float, 4>& aColor) const;

private:
	unsigned myProgram = 0;
	unsigned myVertexArray = 0;
};
