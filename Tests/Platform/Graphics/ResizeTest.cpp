/*
 * Resizes the swap chain's back buffer to the window's client size or to an explicit one, and
 * checks its description and its picture after presenting. A resize works only once all references
 * to the old buffer are gone, whether held by a view, a context binding or a buffer pointer, so
 * the tests release those first and create a new view afterwards.
 */
#include "GraphicsTestFixture.h"

#include "Platform/Window/WinUser.h"

namespace
{
	// What ourLinearGrey becomes in an sRGB target: 0.214 encodes to about 0.5, so 128.
	constexpr Rgba ourGrey{128, 128, 128, 255};
	const float ourLinearGrey[4] = {0.214f, 0.214f, 0.214f, 1.0f};
}

TEST_F(GraphicsTest, ResizeFollowsTheWindowsClientSize)
{
	ASSERT_TRUE(SetWindowPos(myWindow, nullptr, 0, 0, 400, 300, SWP_NOMOVE | SWP_NOZORDER));
	// As the engine resizes: nothing bound, no reference to the old buffer left.
	myContext->OMSetRenderTargets(1, std::array<ID3D11RenderTargetView*, 1>{}.data(), nullptr);
	myContext->OMSetDepthStencilState(nullptr, 0);
	myContext->ClearState();
	myContext->Flush();
	// Zeros keep the buffer count and take the size from the window; DXGI_FORMAT_UNKNOWN keeps the
	// format.
	ASSERT_EQ(mySwapChain->ResizeBuffers(0, 0, 0, DXGI_FORMAT_UNKNOWN, 0), S_OK);

	DXGI_SWAP_CHAIN_DESC description{};
	ASSERT_EQ(mySwapChain->GetDesc(&description), S_OK);
	EXPECT_EQ(description.BufferDesc.Width, 400u);
	EXPECT_EQ(description.BufferDesc.Height, 300u);
	EXPECT_EQ(description.BufferDesc.Format, DXGI_FORMAT_R8G8B8A8_UNORM_SRGB);
	EXPECT_EQ(description.BufferCount, 1u);

	const ComPtr<ID3D11RenderTargetView> view = CreateBackBufferView();
	myContext->ClearRenderTargetView(view.Get(), ourLinearGrey);
	EXPECT_EQ(mySwapChain->Present(0, 0), S_OK);
	const Platform::Pixels picture = Platform::ReadBackBuffer(mySwapChain.Get());
	EXPECT_EQ(picture.width, 400u);
	EXPECT_EQ(picture.height, 300u);
	EXPECT_TRUE(AllPixelsNear(picture, ourGrey, 1));
}

TEST_F(GraphicsTest, ResizeIsRefusedWhileTheBufferIsStillHeld)
{
	ComPtr<ID3D11RenderTargetView> view = CreateBackBufferView();
	ID3D11RenderTargetView* const views[] = {view.Get()};
	myContext->OMSetRenderTargets(1, views, nullptr);
	myContext->ClearRenderTargetView(view.Get(), ourLinearGrey);

	// Both the local view and the context's binding hold the buffer at this point.
	EXPECT_EQ(mySwapChain->ResizeBuffers(0, 64, 48, DXGI_FORMAT_UNKNOWN, 0), DXGI_ERROR_INVALID_CALL);
	view.Reset(); // the context still holds it bound
	EXPECT_EQ(mySwapChain->ResizeBuffers(0, 64, 48, DXGI_FORMAT_UNKNOWN, 0), DXGI_ERROR_INVALID_CALL);
	{
		ComPtr<ID3D11Texture2D> buffer;
		ASSERT_EQ(mySwapChain->GetBuffer(0, __uuidof(ID3D11Texture2D), reinterpret_cast<void**>(buffer.GetAddressOf())), S_OK);
		// Drops the context's binding, so the local pointer is the last holder. It is released at
		// the end of this block, which lets the final resize succeed.
		myContext->ClearState();
		EXPECT_EQ(mySwapChain->ResizeBuffers(0, 64, 48, DXGI_FORMAT_UNKNOWN, 0), DXGI_ERROR_INVALID_CALL);
	}

	// The refused resizes left the old buffer whole and showing.
	EXPECT_EQ(mySwapChain->Present(0, 0), S_OK);
	const Platform::Pixels picture = Platform::ReadBackBuffer(mySwapChain.Get());
	EXPECT_EQ(picture.width, ourWidth);
	EXPECT_TRUE(AllPixelsNear(picture, ourGrey, 1));
	EXPECT_EQ(mySwapChain->ResizeBuffers(0, 64, 48, DXGI_FORMAT_UNKNOWN, 0), S_OK);
}

TEST_F(GraphicsTest, ResizeTakesAnExplicitSizeAndFormat)
{
	ASSERT_EQ(mySwapChain->ResizeBuffers(0, 64, 48, DXGI_FORMAT_R8G8B8A8_UNORM, 0), S_OK);
	// R32_FLOAT cannot be a back buffer format, and 16385 is one past the greatest width. The 64
	// by 48 picture read below shows that neither refused call changed the buffer.
	EXPECT_EQ(mySwapChain->ResizeBuffers(0, 0, 0, DXGI_FORMAT_R32_FLOAT, 0), DXGI_ERROR_INVALID_CALL);
	EXPECT_EQ(mySwapChain->ResizeBuffers(0, 16385, 48, DXGI_FORMAT_UNKNOWN, 0), E_INVALIDARG);

	const ComPtr<ID3D11RenderTargetView> view = CreateBackBufferView();
	myContext->ClearRenderTargetView(view.Get(), ourLinearGrey);
	// Presenting stretches the smaller buffer over the window.
	EXPECT_EQ(mySwapChain->Present(0, 0), S_OK);
	const Platform::Pixels picture = Platform::ReadBackBuffer(mySwapChain.Get());
	EXPECT_EQ(picture.width, 64u);
	EXPECT_EQ(picture.height, 48u);
	EXPECT_TRUE(AllPixelsNear(picture, {55, 55, 55, 255}, 1)); // a plain target stores linear values
}
