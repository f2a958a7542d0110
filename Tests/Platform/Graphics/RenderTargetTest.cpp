/*
 * Creates textures and the render-target, depth and shader views over them through Direct3D 11
 * calls, then checks the results through HRESULTs, OpenGL's own status and pixels read back. The
 * refusal tests start from acceptable input, spoil one thing and expect a particular error with
 * the output pointer still null. The drawing tests bind a target, set a viewport, clear to black,
 * draw in red and check which pixels changed. The device, context and swap chain come from the
 * fixture, and the context keeps its bindings between steps, so the order of binding, clearing and
 * drawing within a test matters.
 */
#include "GraphicsTestFixture.h"
#include "TestColours.h"

#include <epoxy/gl.h>

#include <functional>

namespace
{
	// The result has one level, one array slice, one sample, default usage and no CPU access. The
	// sides differ, so swapped width and height would show. A full mip chain for the longer side
	// has 7 levels: 64, 32, 16, 8, 4, 2, 1.
	D3D11_TEXTURE2D_DESC TextureDescription(DXGI_FORMAT aFormat, UINT aBindFlags)
	{
		return {64, 32, 1, 1, aFormat, {1, 0}, D3D11_USAGE_DEFAULT, aBindFlags, 0, 0};
	}

	// The rows of the picture from aFirstRow that are red, all others black.
	testing::AssertionResult RedRowsAre(const Platform::Pixels& aPicture, UINT aFirstRow, UINT aRowCount, UINT aFirstColumn,
		UINT aColumnCount)
	{
		for (UINT y = 0; y < aPicture.height; ++y)
		{
			for (UINT x = 0; x < aPicture.width; ++x)
			{
				// Both ranges are half open: a first row of 20 with 40 rows takes in rows 20 to
				// 59, and row 60 must be black again.
				const bool inside = y >= aFirstRow && y < aFirstRow + aRowCount && x >= aFirstColumn && x < aFirstColumn + aColumnCount;
				// The match is exact. Red's channels are 0 or 255, which linear and sRGB targets
				// store alike, so the same expected colour serves the back buffer and plain
				// textures.
				if (PixelAt(aPicture, x, y) != (inside ? ourRedPixel : ourBlackPixel))
				{
					return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") should be " << (inside ? "red" : "black");
				}
			}
		}
		return testing::AssertionSuccess();
	}
}

TEST_F(GraphicsTest, BuildsTheDepthBufferAsTheEngineDoes)
{
	// The texture is as wide as Direct3D 11 allows but only 4 rows high, which keeps it small in
	// memory. Its format is typeless because the depth view and the shader view below each give
	// the same 32 bits a different type.
	const ComPtr<ID3D11Texture2D> texture =
		CreateTexture(16384, 4, DXGI_FORMAT_R32_TYPELESS, D3D11_BIND_DEPTH_STENCIL | D3D11_BIND_SHADER_RESOURCE);
	// Zero initialisation also sets the flags and the mip slice, giving a writable view of level
	// 0.
	D3D11_DEPTH_STENCIL_VIEW_DESC depthDescription{};
	depthDescription.Format = DXGI_FORMAT_D32_FLOAT;
	depthDescription.ViewDimension = D3D11_DSV_DIMENSION_TEXTURE2D;
	ComPtr<ID3D11DepthStencilView> depthView;
	ASSERT_EQ(myDevice->CreateDepthStencilView(texture.Get(), &depthDescription, depthView.GetAddressOf()), S_OK);
	D3D11_SHADER_RESOURCE_VIEW_DESC shaderDescription{};
	shaderDescription.Format = DXGI_FORMAT_R32_FLOAT;
	shaderDescription.ViewDimension = D3D11_SRV_DIMENSION_TEXTURE2D;
	// The zero left by initialisation would ask for a view of no levels, so the count has to be
	// set.
	shaderDescription.Texture2D.MipLevels = 1;
	ComPtr<ID3D11ShaderResourceView> shaderView;
	ASSERT_EQ(myDevice->CreateShaderResourceView(texture.Get(), &shaderDescription, shaderView.GetAddressOf()), S_OK);

	ComPtr<ID3D11Resource> viewed;
	depthView->GetResource(viewed.GetAddressOf());
	// ComPtr compares raw pointers, so the texture is first asked for the same interface type that
	// GetResource returns.
	ComPtr<ID3D11Resource> textureAsResource;
	ASSERT_EQ(texture.As(&textureAsResource), S_OK);
	EXPECT_EQ(viewed, textureAsResource);
	D3D11_DEPTH_STENCIL_VIEW_DESC readDescription{};
	depthView->GetDesc(&readDescription);
	// The view reports the format it was created with, not the typeless format of its texture.
	EXPECT_EQ(readDescription.Format, DXGI_FORMAT_D32_FLOAT);

	// Depth with stencil, viewed for shaders through its depth bits.
	const ComPtr<ID3D11Texture2D> packed =
		CreateTexture(64, 32, DXGI_FORMAT_R24G8_TYPELESS, D3D11_BIND_DEPTH_STENCIL | D3D11_BIND_SHADER_RESOURCE);
	// Only the format changes; dimension, flags and mip slice carry over from the first view.
	depthDescription.Format = DXGI_FORMAT_D24_UNORM_S8_UINT;
	ComPtr<ID3D11DepthStencilView> packedDepthView;
	ASSERT_EQ(myDevice->CreateDepthStencilView(packed.Get(), &depthDescription, packedDepthView.GetAddressOf()), S_OK);
	shaderDescription.Format = DXGI_FORMAT_R24_UNORM_X8_TYPELESS;
	ComPtr<ID3D11ShaderResourceView> packedShaderView;
	ASSERT_EQ(myDevice->CreateShaderResourceView(packed.Get(), &shaderDescription, packedShaderView.GetAddressOf()), S_OK);

	// D32_FLOAT has no stencil bits, yet the stencil flag is passed as well. The glGetError at the
	// end of the test shows whether that led to an invalid OpenGL call.
	myContext->ClearDepthStencilView(depthView.Get(), D3D11_CLEAR_DEPTH | D3D11_CLEAR_STENCIL, 1.0f, 0);
	myContext->ClearDepthStencilView(packedDepthView.Get(), D3D11_CLEAR_DEPTH | D3D11_CLEAR_STENCIL, 1.0f, 7);
	// Depth is bound with no colour target at all. The second call replaces the first, so the
	// completeness check below applies to the packed depth-stencil view, while the first binding
	// is covered by glGetError alone.
	myContext->OMSetRenderTargets(0, nullptr, depthView.Get());
	myContext->OMSetRenderTargets(0, nullptr, packedDepthView.Get());
	// The macro is a signed literal; the braces turn it into the unsigned type that the function
	// returns, so both sides compare alike.
	EXPECT_EQ(glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER), GLenum{GL_FRAMEBUFFER_COMPLETE});
	EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

TEST_F(GraphicsTest, RefusesTexturesDirect3DRefusesAndNamesWhatThisPlatformLacks)
{
	// One way to spoil the base description. E_INVALIDARG stands for what Direct3D itself refuses,
	// E_NOTIMPL for what this platform does not offer.
	struct Case
	{
		const char* name;
		std::function<void(D3D11_TEXTURE2D_DESC&)> change;
		HRESULT expected;
	};
	// Each change applies to a 64 by 32 RGBA8 render target, so an entry states only what differs.
	// The limits are tested one step beyond the edge: 16385 where 16384 is the greatest height,
	// and 8 levels where a longer side of 64 allows 7.
	const Case cases[] = {
		{"no width", [](D3D11_TEXTURE2D_DESC& aDescription) { aDescription.Width = 0; }, E_INVALIDARG},
		{"too high", [](D3D11_TEXTURE2D_DESC& aDescription) { aDescription.Height = 16385; }, E_INVALIDARG},
		{"more levels than the size has", [](D3D11_TEXTURE2D_DESC& aDescription) { aDescription.MipLevels = 8; }, E_INVALIDARG},
		{"colour bound for depth",
			[](D3D11_TEXTURE2D_DESC& aDescription) { aDescription.BindFlags = D3D11_BIND_DEPTH_STENCIL; }, E_INVALIDARG},
		{"depth bound as render target",
			[](D3D11_TEXTURE2D_DESC& aDescription)
			{
				aDescription.Format = DXGI_FORMAT_D32_FLOAT;
				// The base description already carries this flag, so it is the depth format that
				// makes the combination invalid.
				aDescription.BindFlags = D3D11_BIND_RENDER_TARGET;
			},
			E_INVALIDARG},
		{"depth and render target at once",
			[](D3D11_TEXTURE2D_DESC& aDescription)
			{
				// This format may serve as depth or as colour, so the refusal has to come from
				// asking for both at once.
				aDescription.Format = DXGI_FORMAT_R32_TYPELESS;
				aDescription.BindFlags = D3D11_BIND_DEPTH_STENCIL | D3D11_BIND_RENDER_TARGET;
			},
			E_INVALIDARG},
		{"buffer binding", [](D3D11_TEXTURE2D_DESC& aDescription) { aDescription.BindFlags = D3D11_BIND_VERTEX_BUFFER; },
			E_INVALIDARG},
		{"immutable without texels", [](D3D11_TEXTURE2D_DESC& aDescription) { aDescription.Usage = D3D11_USAGE_IMMUTABLE; },
			E_INVALIDARG},
		{"default with CPU access",
			[](D3D11_TEXTURE2D_DESC& aDescription) { aDescription.CPUAccessFlags = D3D11_CPU_ACCESS_WRITE; }, E_INVALIDARG},
		{"dynamic render target",
			[](D3D11_TEXTURE2D_DESC& aDescription)
			{
				// Dynamic usage goes together with CPU write access. With both set, the
				// render-target flag left from the base is what gets refused.
				aDescription.Usage = D3D11_USAGE_DYNAMIC;
				aDescription.CPUAccessFlags = D3D11_CPU_ACCESS_WRITE;
			},
			E_INVALIDARG},
		{"block-compressed render target",
			[](D3D11_TEXTURE2D_DESC& aDescription) { aDescription.Format = DXGI_FORMAT_BC1_UNORM; }, E_INVALIDARG},
		{"format", [](D3D11_TEXTURE2D_DESC& aDescription) { aDescription.Format = DXGI_FORMAT_R10G10B10A2_UNORM; }, E_NOTIMPL},
		{"array", [](D3D11_TEXTURE2D_DESC& aDescription) { aDescription.ArraySize = 6; }, E_NOTIMPL},
		{"multisampled", [](D3D11_TEXTURE2D_DESC& aDescription) { aDescription.SampleDesc.Count = 4; }, E_NOTIMPL},
		{"staging",
			[](D3D11_TEXTURE2D_DESC& aDescription)
			{
				aDescription.Usage = D3D11_USAGE_STAGING;
				// Staging textures may not be bound to the pipeline. Leaving the base's flag in
				// place would give a reason for E_INVALIDARG instead of the expected E_NOTIMPL.
				aDescription.BindFlags = 0;
			},
			E_NOTIMPL},
	};
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.name);
		// Built anew on each turn, so one case's change cannot leak into the next.
		D3D11_TEXTURE2D_DESC description = TextureDescription(DXGI_FORMAT_R8G8B8A8_UNORM, D3D11_BIND_RENDER_TARGET);
		testCase.change(description);
		ComPtr<ID3D11Texture2D> texture;
		// GoogleTest allows one capture of stderr at a time, so each capture is ended by
		// GetCapturedStderr before the next turn starts another. It encloses just the call under
		// test.
		testing::internal::CaptureStderr();
		EXPECT_EQ(myDevice->CreateTexture2D(&description, nullptr, texture.GetAddressOf()), testCase.expected);
		const std::string message = testing::internal::GetCapturedStderr();
		EXPECT_EQ(texture, nullptr);
		// A message must appear exactly when the result is E_NOTIMPL: missing support is explained
		// on stderr, while plain invalid arguments fail silently.
		EXPECT_EQ(message.empty(), testCase.expected != E_NOTIMPL) << message;
	}

	D3D11_TEXTURE2D_DESC fullChain = TextureDescription(DXGI_FORMAT_R8G8B8A8_UNORM, D3D11_BIND_SHADER_RESOURCE);
	// Zero asks for the full chain. GetDesc then returns the resolved count, 7, rather than the
	// zero passed in.
	fullChain.MipLevels = 0;
	ComPtr<ID3D11Texture2D> texture;
	ASSERT_EQ(myDevice->CreateTexture2D(&fullChain, nullptr, texture.GetAddressOf()), S_OK);
	texture->GetDesc(&fullChain);
	EXPECT_EQ(fullChain.MipLevels, 7u);
	// With no output pointer the description is only validated, and success is reported as
	// S_FALSE. The description now holds the 7 levels read back, so this also shows that 7 is
	// accepted where 8 was refused above.
	EXPECT_EQ(myDevice->CreateTexture2D(&fullChain, nullptr, nullptr), S_FALSE);

	// The pixelate effect's texture asks for unordered access too, which it never uses.
	const D3D11_TEXTURE2D_DESC effectTexture = TextureDescription(DXGI_FORMAT_R8G8B8A8_UNORM_SRGB,
		D3D11_BIND_SHADER_RESOURCE | D3D11_BIND_RENDER_TARGET | D3D11_BIND_UNORDERED_ACCESS);
	EXPECT_EQ(myDevice->CreateTexture2D(&effectTexture, nullptr, nullptr), S_FALSE);
}

TEST_F(GraphicsTest, RefusesViewsTheTextureCannotHave)
{
	// This texture lacks the render-target flag, which is why the first view below is refused. The
	// other two are typeless, so a view of them needs a description that names a concrete format.
	const ComPtr<ID3D11Texture2D> shaderOnly = CreateTexture(64, 32, DXGI_FORMAT_R8G8B8A8_UNORM, D3D11_BIND_SHADER_RESOURCE);
	const ComPtr<ID3D11Texture2D> typeless =
		CreateTexture(64, 32, DXGI_FORMAT_R8G8B8A8_TYPELESS, D3D11_BIND_RENDER_TARGET | D3D11_BIND_SHADER_RESOURCE);
	const ComPtr<ID3D11Texture2D> depth =
		CreateTexture(64, 32, DXGI_FORMAT_R32_TYPELESS, D3D11_BIND_DEPTH_STENCIL | D3D11_BIND_SHADER_RESOURCE);

	ComPtr<ID3D11RenderTargetView> renderTarget;
	EXPECT_EQ(myDevice->CreateRenderTargetView(shaderOnly.Get(), nullptr, renderTarget.GetAddressOf()), E_INVALIDARG);
	// A null description takes over the texture's own format, and a typeless format cannot serve
	// as a view's format.
	EXPECT_EQ(myDevice->CreateRenderTargetView(typeless.Get(), nullptr, renderTarget.GetAddressOf()), E_INVALIDARG);
	// The texel size matches, but BGRA does not belong to the RGBA typeless family, so the view
	// may not reinterpret the texture this way.
	D3D11_RENDER_TARGET_VIEW_DESC targetDescription{DXGI_FORMAT_B8G8R8A8_UNORM, D3D11_RTV_DIMENSION_TEXTURE2D, {{0}}};
	EXPECT_EQ(myDevice->CreateRenderTargetView(typeless.Get(), &targetDescription, renderTarget.GetAddressOf()), E_INVALIDARG);
	// The format fits now, but mip slice 1 does not exist in a texture whose only level is 0.
	targetDescription = {DXGI_FORMAT_R8G8B8A8_UNORM, D3D11_RTV_DIMENSION_TEXTURE2D, {{1}}};
	EXPECT_EQ(myDevice->CreateRenderTargetView(typeless.Get(), &targetDescription, renderTarget.GetAddressOf()), E_INVALIDARG);
	EXPECT_EQ(renderTarget, nullptr);

	ComPtr<ID3D11DepthStencilView> depthView;
	// R32_FLOAT belongs to the same typeless family but is a colour format; a depth view needs
	// D32_FLOAT.
	D3D11_DEPTH_STENCIL_VIEW_DESC depthDescription{DXGI_FORMAT_R32_FLOAT, D3D11_DSV_DIMENSION_TEXTURE2D, 0, {{0}}};
	EXPECT_EQ(myDevice->CreateDepthStencilView(depth.Get(), &depthDescription, depthView.GetAddressOf()), E_INVALIDARG);
	EXPECT_EQ(myDevice->CreateDepthStencilView(depth.Get(), nullptr, depthView.GetAddressOf()), E_INVALIDARG);
	// Direct3D knows read-only depth views, so this one counts as unsupported rather than invalid
	// and must explain itself on stderr.
	depthDescription = {DXGI_FORMAT_D32_FLOAT, D3D11_DSV_DIMENSION_TEXTURE2D, D3D11_DSV_READ_ONLY_DEPTH, {{0}}};
	testing::internal::CaptureStderr();
	EXPECT_EQ(myDevice->CreateDepthStencilView(depth.Get(), &depthDescription, depthView.GetAddressOf()), E_NOTIMPL);
	EXPECT_NE(testing::internal::GetCapturedStderr().find("not supported"), std::string::npos);

	ComPtr<ID3D11ShaderResourceView> shaderView;
	// The reverse of the depth case: shaders read such a texture as R32_FLOAT, not through the
	// depth format. The last two numbers are the first level and the level count.
	D3D11_SHADER_RESOURCE_VIEW_DESC shaderDescription{DXGI_FORMAT_D32_FLOAT, D3D11_SRV_DIMENSION_TEXTURE2D, {{0, 1}}};
	EXPECT_EQ(myDevice->CreateShaderResourceView(depth.Get(), &shaderDescription, shaderView.GetAddressOf()), E_INVALIDARG);
	shaderDescription = {DXGI_FORMAT_R8G8B8A8_UNORM, D3D11_SRV_DIMENSION_TEXTURE2D, {{0, 2}}};
	EXPECT_EQ(myDevice->CreateShaderResourceView(shaderOnly.Get(), &shaderDescription, shaderView.GetAddressOf()), E_INVALIDARG);
	// The value -1 means every level from the first one on. GetDesc returns the resolved count,
	// here 1, which also shows why asking for 2 levels was refused.
	shaderDescription.Texture2D.MipLevels = static_cast<UINT>(-1);
	EXPECT_EQ(myDevice->CreateShaderResourceView(shaderOnly.Get(), &shaderDescription, shaderView.GetAddressOf()), S_OK);
	shaderView->GetDesc(&shaderDescription);
	EXPECT_EQ(shaderDescription.Texture2D.MipLevels, 1u);
}

TEST_F(GraphicsTest, ViewsOfATypelessTextureWriteInTheirOwnEncoding)
{
	const ComPtr<ID3D11Texture2D> texture =
		CreateTexture(64, 32, DXGI_FORMAT_R8G8B8A8_TYPELESS, D3D11_BIND_RENDER_TARGET | D3D11_BIND_SHADER_RESOURCE);
	D3D11_RENDER_TARGET_VIEW_DESC description{DXGI_FORMAT_R8G8B8A8_UNORM_SRGB, D3D11_RTV_DIMENSION_TEXTURE2D, {{0}}};
	ComPtr<ID3D11RenderTargetView> srgbView;
	ASSERT_EQ(myDevice->CreateRenderTargetView(texture.Get(), &description, srgbView.GetAddressOf()), S_OK);
	description.Format = DXGI_FORMAT_R8G8B8A8_UNORM;
	ComPtr<ID3D11RenderTargetView> linearView;
	ASSERT_EQ(myDevice->CreateRenderTargetView(texture.Get(), &description, linearView.GetAddressOf()), S_OK);

	// In sRGB, 0.214 encodes to about 0.5, which is stored as 128; stored linearly it is 0.214 *
	// 255 = 54.6, so 55. Alpha is never encoded and stays 255. Both views write to the same
	// texture, so the two results differ only by the view's format.
	const float color[4] = {0.214f, 0.214f, 0.214f, 1.0f};
	myContext->ClearRenderTargetView(srgbView.Get(), color);
	// Reading back has to return the stored bytes without decoding them. The tolerance of 1
	// absorbs rounding, as the encoded value lies close to 127.5.
	EXPECT_TRUE(AllPixelsNear(Platform::ReadPixels(myContext.Get(), texture.Get()), {128, 128, 128, 255}, 1));
	myContext->ClearRenderTargetView(linearView.Get(), color);
	EXPECT_TRUE(AllPixelsNear(Platform::ReadPixels(myContext.Get(), texture.Get()), {55, 55, 55, 255}, 1));
}

TEST_F(GraphicsTest, TakesInitialTexelsRowByRowInTheirChannelOrder)
{
	// Two rows of two texels, left red and right blue, each row padded to 12 bytes.
	const unsigned char rgba[24] = {255, 0, 0, 255, 0, 0, 255, 255, 9, 9, 9, 9, 255, 0, 0, 255, 0, 0, 255, 255, 9, 9, 9, 9};
	// The same picture with the red and blue bytes swapped. If the padding were taken for texels,
	// the second row would start with 9, 9, 9, 9 and fail the comparison.
	const unsigned char bgra[24] = {0, 0, 255, 255, 255, 0, 0, 255, 9, 9, 9, 9, 0, 0, 255, 255, 255, 0, 0, 255, 9, 9, 9, 9};
	// std::pair stores the arrays as pointers, so their length is lost; the row pitch below is
	// what tells the device where each row starts.
	for (const auto& [format, texels] : {std::pair{DXGI_FORMAT_R8G8B8A8_UNORM, rgba}, std::pair{DXGI_FORMAT_B8G8R8A8_UNORM, bgra}})
	{
		SCOPED_TRACE(format);
		// Immutable textures can be filled only at creation, which is why the data goes in with
		// this call.
		const D3D11_TEXTURE2D_DESC description{2, 2, 1, 1, format, {1, 0}, D3D11_USAGE_IMMUTABLE, D3D11_BIND_SHADER_RESOURCE, 0, 0};
		const D3D11_SUBRESOURCE_DATA data{texels, 12, 0};
		ComPtr<ID3D11Texture2D> texture;
		ASSERT_EQ(myDevice->CreateTexture2D(&description, &data, texture.GetAddressOf()), S_OK);
		const Platform::Pixels pixels = Platform::ReadPixels(myContext.Get(), texture.Get());
		// 2 * 2 texels of 4 bytes: the padding must be gone. The assertion also keeps the pixel
		// lookups below within the data.
		ASSERT_EQ(pixels.rgba.size(), 16u);
		for (UINT y = 0; y < 2; ++y)
		{
			EXPECT_EQ(PixelAt(pixels, 0, y), ourRedPixel);
			EXPECT_EQ(PixelAt(pixels, 1, y), (Rgba{0, 0, 255, 255}));
		}
	}
	const D3D11_TEXTURE2D_DESC description{2, 2, 1, 1, DXGI_FORMAT_R8G8B8A8_UNORM, {1, 0}, D3D11_USAGE_IMMUTABLE,
		D3D11_BIND_SHADER_RESOURCE, 0, 0};
	// A row of two texels takes 8 bytes, so a pitch of 4 would make the rows overlap.
	const D3D11_SUBRESOURCE_DATA tooNarrow{rgba, 4, 0};
	ComPtr<ID3D11Texture2D> texture;
	EXPECT_EQ(myDevice->CreateTexture2D(&description, &tooNarrow, texture.GetAddressOf()), E_INVALIDARG);
}

TEST_F(GraphicsTest, ViewportsArePlacedFromTheTopOfTheBoundTarget)
{
	const ComPtr<ID3D11RenderTargetView> backBuffer = CreateBackBufferView();
	ID3D11RenderTargetView* views[] = {backBuffer.Get()};
	myContext->OMSetRenderTargets(1, views, nullptr);
	const RawDraw draw;
	struct Case
	{
		D3D11_VIEWPORT viewport;
		UINT firstRow;
		UINT rowCount;
		UINT firstColumn;
		UINT columnCount;
	};
	// Direct3D measures a viewport from the top edge, OpenGL from the bottom. A top of 20 with a
	// height of 40 must therefore fill picture rows 20 to 59, however the target is stored.
	const Case cases[] = {
		{{0.0f, 0.0f, 320.0f, 50.0f, 0.0f, 1.0f}, 0, 50, 0, 320},
		{{160.0f, 100.0f, 160.0f, 100.0f, 0.0f, 1.0f}, 100, 100, 160, 160},
		{{10.0f, 20.0f, 30.0f, 40.0f, 0.0f, 1.0f}, 20, 40, 10, 30},
	};
	for (const Case& testCase : cases)
	{
		// The clear covers the whole target whatever the viewport, so no red from the previous
		// case remains.
		Clear(backBuffer.Get(), ourBlackPixel);
		myContext->RSSetViewports(1, &testCase.viewport);
		draw.FullViewport(0.5f, ourRed);
		EXPECT_TRUE(RedRowsAre(Platform::ReadBackBuffer(mySwapChain.Get()), testCase.firstRow, testCase.rowCount,
			testCase.firstColumn, testCase.columnCount));
	}

	// A viewport set before its target is bound is placed on that target.
	const ComPtr<ID3D11Texture2D> small = CreateTexture(64, 32, DXGI_FORMAT_R8G8B8A8_UNORM, D3D11_BIND_RENDER_TARGET);
	ComPtr<ID3D11RenderTargetView> smallView;
	ASSERT_EQ(myDevice->CreateRenderTargetView(small.Get(), nullptr, smallView.GetAddressOf()), S_OK);
	const D3D11_VIEWPORT topLeft{0.0f, 0.0f, 32.0f, 8.0f, 0.0f, 1.0f};
	// The back buffer is still bound here. A position counted from the bottom depends on the
	// target's height, so it must be worked out again when the 32-row target is bound below.
	myContext->RSSetViewports(1, &topLeft);
	views[0] = smallView.Get();
	myContext->OMSetRenderTargets(1, views, nullptr);
	Clear(smallView.Get(), ourBlackPixel);
	draw.FullViewport(0.5f, ourRed);
	EXPECT_TRUE(RedRowsAre(Platform::ReadPixels(myContext.Get(), small.Get()), 0, 8, 0, 32));
	EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

TEST_F(GraphicsTest, BindsSeveralTargetsAndUnbindsThem)
{
	const ComPtr<ID3D11RenderTargetView> backBuffer = CreateBackBufferView();
	// Targets bound together must match in size, so this one and the depth buffer copy the back
	// buffer's.
	const ComPtr<ID3D11Texture2D> second = CreateTexture(ourWidth, ourHeight, DXGI_FORMAT_R8G8B8A8_UNORM, D3D11_BIND_RENDER_TARGET);
	ComPtr<ID3D11RenderTargetView> secondView;
	ASSERT_EQ(myDevice->CreateRenderTargetView(second.Get(), nullptr, secondView.GetAddressOf()), S_OK);
	const ComPtr<ID3D11DepthStencilView> depth = CreateDepthBufferView(ourWidth, ourHeight);
	ID3D11RenderTargetView* const views[] = {backBuffer.Get(), secondView.Get()};
	myContext->OMSetRenderTargets(2, views, depth.Get());
	// Brace conversion to float compiles only because the sizes are constants that float holds
	// exactly.
	const D3D11_VIEWPORT viewport{0.0f, 0.0f, float{ourWidth}, float{ourHeight}, 0.0f, 1.0f};
	myContext->RSSetViewports(1, &viewport);
	Clear(backBuffer.Get(), ourBlackPixel);
	Clear(secondView.Get(), ourBlackPixel);
	// Sets the farthest depth everywhere, so undefined contents of the new depth buffer cannot
	// reject the draw.
	myContext->ClearDepthStencilView(depth.Get(), D3D11_CLEAR_DEPTH, 1.0f, 0);
	const RawDraw draw;
	draw.FullViewport(0.5f, ourRed);
	EXPECT_TRUE(AllPixelsNear(Platform::ReadBackBuffer(mySwapChain.Get()), ourRedPixel));
	// One draw must reach both targets. OpenGL by default writes only to the first colour
	// attachment of a framebuffer, so the second has to be enabled when it is bound.
	EXPECT_TRUE(AllPixelsNear(Platform::ReadPixels(myContext.Get(), second.Get()), ourRedPixel));

	// One null target and no depth, as the engine's resize unbinds them: drawing reaches nothing.
	ID3D11RenderTargetView* const none[] = {nullptr};
	myContext->OMSetRenderTargets(1, none, nullptr);
	// A clear names its view and needs no binding, so the back buffer can still be blackened here.
	// Any red found afterwards would come from the draw.
	Clear(backBuffer.Get(), ourBlackPixel);
	draw.FullViewport(0.5f, ourRed);
	EXPECT_TRUE(AllPixelsNear(Platform::ReadBackBuffer(mySwapChain.Get()), ourBlackPixel));
	// Drawing into an incomplete framebuffer raises an OpenGL error, so unbinding everything must
	// still leave a state that can be drawn with.
	EXPECT_EQ(glGetError(), GL_NO_ERROR);
}
