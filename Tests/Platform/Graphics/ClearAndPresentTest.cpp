/*
 * Checks clearing, depth testing and presenting by reading pixels back after each step.
 * ReadBackBuffer gives the swap chain's buffer, while glReadPixels on framebuffer 0 gives what
 * reached the window, whose rows run the other way up. Some tests reach past the context and
 * change OpenGL state directly, to see that clears neither obey nor lose it. Draws need a bound
 * target and a viewport first, and ClearState takes both away again.
 */
#include "GraphicsTestFixture.h"
#include "TestColours.h"

#include <epoxy/gl.h>

TEST_F(GraphicsTest, ClearingTheSrgbBackBufferEncodesLinearColours)
{
	const ComPtr<ID3D11RenderTargetView> view = CreateBackBufferView();
	struct Case
	{
		std::array<float, 4> linear;
		// Small values lie on the straight part of the sRGB curve: 0.0031 * 12.92 * 255 is about
		// 10. Larger ones follow the power part, where 0.0331 becomes 0.2, or 51 of 255. An alpha
		// of 0.5 is only scaled, to 128.
		Rgba encoded;
	};
	// Alpha is never encoded; 0.214 is the linear value of sRGB 0.5.
	const Case cases[] = {
		{{0.214f, 0.214f, 0.214f, 1.0f}, {128, 128, 128, 255}},
		{{0.0f, 1.0f, 0.5f, 0.5f}, {0, 255, 188, 128}},
		{{0.0331f, 0.0f, 0.0031f, 0.0f}, {51, 0, 10, 0}},
	};
	for (const Case& testCase : cases)
	{
		myContext->ClearRenderTargetView(view.Get(), testCase.linear.data());
		EXPECT_TRUE(AllPixelsNear(Platform::ReadBackBuffer(mySwapChain.Get()), testCase.encoded, 1));
	}
}

TEST_F(GraphicsTest, PresentShowsTheBufferAndKeepsIt)
{
	const ComPtr<ID3D11RenderTargetView> view = CreateBackBufferView();
	const float color[4] = {0.214f, 0.0f, 1.0f, 1.0f};
	myContext->ClearRenderTargetView(view.Get(), color);
	EXPECT_EQ(mySwapChain->Present(1, 0), S_OK);
	// Nothing is drawn between the two presents, so the picture read next shows that neither of
	// them discarded the buffer.
	EXPECT_EQ(mySwapChain->Present(0, 0), S_OK);
	const Platform::Pixels picture = Platform::ReadBackBuffer(mySwapChain.Get());
	EXPECT_EQ(picture.width, ourWidth);
	EXPECT_EQ(picture.height, ourHeight);
	EXPECT_TRUE(AllPixelsNear(picture, {128, 0, 255, 255}, 1));
	// The offscreen window keeps what was presented: the buffer's encoded colour reached it.
	Rgba shown{};
	// Framebuffer 0 is the window's own, separate from the buffer that ReadBackBuffer reads.
	glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
	glReadPixels(10, 10, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, shown.data());
	EXPECT_NEAR(shown[0], 128, 1);
	EXPECT_EQ(shown[2], 255);
	// DXGI accepts sync intervals from 0 to 4, so 5 is the first one refused.
	EXPECT_EQ(mySwapChain->Present(5, 0), DXGI_ERROR_INVALID_CALL);
	EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

TEST_F(GraphicsTest, ClearsIgnoreWriteMasksAndTheScissorRectangle)
{
	const ComPtr<ID3D11RenderTargetView> view = CreateBackBufferView();
	const ComPtr<ID3D11DepthStencilView> depth = CreateDepthBufferView(ourWidth, ourHeight);
	ID3D11RenderTargetView* const views[] = {view.Get()};
	myContext->OMSetRenderTargets(1, views, depth.Get());
	const D3D11_VIEWPORT viewport{0.0f, 0.0f, float{ourWidth}, float{ourHeight}, 0.0f, 1.0f};
	myContext->RSSetViewports(1, &viewport);

	// What a blend or depth state with masks off, or a scissor rectangle, leaves behind in GL.
	glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
	glDepthMask(GL_FALSE);
	glEnable(GL_SCISSOR_TEST);
	// One pixel is left open, so a clear that obeyed the rectangle would miss nearly the whole
	// picture.
	glScissor(0, 0, 1, 1);
	Clear(view.Get(), ourRedPixel);
	myContext->ClearDepthStencilView(depth.Get(), D3D11_CLEAR_DEPTH | D3D11_CLEAR_STENCIL, 0.0f, 0);
	EXPECT_TRUE(AllPixelsNear(Platform::ReadBackBuffer(mySwapChain.Get()), ourRedPixel));

	// Starts as GL_TRUE, the opposite of what is expected, so the check cannot pass on a value
	// that glGetBooleanv never wrote.
	GLboolean colorMask[4] = {GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE};
	glGetBooleanv(GL_COLOR_WRITEMASK, colorMask);
	GLboolean depthMask = GL_TRUE;
	glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
	// The clear has to put back the masks and the scissor test it set aside, because later draws
	// still depend on them.
	EXPECT_EQ(colorMask[0], GL_FALSE);
	EXPECT_EQ(depthMask, GL_FALSE);
	EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));

	// With depth cleared to 0 nothing passes the LESS test.
	myContext->ClearState();
	// ClearState unbound the targets and the viewport, so both are set again before drawing.
	myContext->OMSetRenderTargets(1, views, depth.Get());
	myContext->RSSetViewports(1, &viewport);
	const RawDraw draw;
	// Depth 0.5 is not less than the cleared 0, so no blue may appear.
	draw.FullViewport(0.5f, ourBlue);
	EXPECT_TRUE(AllPixelsNear(Platform::ReadBackBuffer(mySwapChain.Get()), ourRedPixel));
}

TEST_F(GraphicsTest, DepthBufferTestsLessWithDepthFromZeroToOne)
{
	const ComPtr<ID3D11RenderTargetView> view = CreateBackBufferView();
	const ComPtr<ID3D11DepthStencilView> depth = CreateDepthBufferView(ourWidth, ourHeight);
	ID3D11RenderTargetView* const views[] = {view.Get()};
	myContext->OMSetRenderTargets(1, views, depth.Get());
	const D3D11_VIEWPORT viewport{0.0f, 0.0f, float{ourWidth}, float{ourHeight}, 0.0f, 1.0f};
	myContext->RSSetViewports(1, &viewport);
	Clear(view.Get(), ourBlackPixel);
	myContext->ClearDepthStencilView(depth.Get(), D3D11_CLEAR_DEPTH | D3D11_CLEAR_STENCIL, 1.0f, 0);
	const RawDraw draw;

	// With OpenGL's usual depth range of -1 to 1 this would be visible. It disappears only when
	// clip space starts at 0.
	draw.FullViewport(-0.5f, ourRed); // in front of the near plane: clipped
	EXPECT_TRUE(AllPixelsNear(Platform::ReadBackBuffer(mySwapChain.Get()), ourBlackPixel));
	draw.FullViewport(0.5f, ourRed);
	draw.FullViewport(0.75f, ourGreen); // behind: fails LESS
	EXPECT_TRUE(AllPixelsNear(Platform::ReadBackBuffer(mySwapChain.Get()), ourRedPixel));
	// 0.25 is less than the 0.5 that the red draw stored, so blue wins. The failed green draw must
	// not have written its 0.75.
	draw.FullViewport(0.25f, ourBlue);
	EXPECT_TRUE(AllPixelsNear(Platform::ReadBackBuffer(mySwapChain.Get()), ourBluePixel));
}

TEST_F(GraphicsTest, PresentShowsTheTopOfTheBufferAtTheTopOfTheWindow)
{
	const ComPtr<ID3D11RenderTargetView> view = CreateBackBufferView();
	ID3D11RenderTargetView* const views[] = {view.Get()};
	myContext->OMSetRenderTargets(1, views, nullptr);
	// Direct3D measures viewports from the top left corner, so this covers rows 0 to half the
	// height, at the top of the buffer.
	const D3D11_VIEWPORT topHalf{0.0f, 0.0f, float{ourWidth}, ourHeight / 2.0f, 0.0f, 1.0f};
	myContext->RSSetViewports(1, &topHalf);
	Clear(view.Get(), ourBlackPixel);
	const RawDraw draw;
	draw.FullViewport(0.5f, ourRed);
	ASSERT_EQ(mySwapChain->Present(0, 0), S_OK);

	// The window's rows count from its bottom.
	Rgba top{};
	Rgba bottom{};
	glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
	// Counted from the bottom, this row lies 10 below the window's top edge. Without a flip during
	// Present, red and black would change places.
	glReadPixels(10, ourHeight - 10, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, top.data());
	glReadPixels(10, 10, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, bottom.data());
	EXPECT_EQ(top, ourRedPixel);
	EXPECT_EQ(bottom, ourBlackPixel);
}
