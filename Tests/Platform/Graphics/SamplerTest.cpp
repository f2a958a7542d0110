/*
 * Draws with GLSL shaders into a small target and reads the pixels back to check filtering,
 * address modes, slot pairing, empty slots and depth comparison. A sampler uniform named like
 * t16_s8 joins texture slot 16 with sampler slot 8, which Direct3D binds separately. Tests create
 * their target before a colour draw, since the draw helpers write to whatever is bound. Slots keep
 * their contents between draws, which some tests use to change one binding and draw again. Depth
 * maps are drawn first and bound for reading only afterwards.
 */
#include "DrawTestFixture.h"
#include "TestColours.h"

#include <epoxy/gl.h>

#include <cmath>

namespace
{
	// Samples t0 with s0 at the texture coordinate scaled by factor.x and moved by factor.y.
	const char* const ourScaledSamplingPixelShader = R"(#version 450 core
layout(std140, binding = 0) uniform Scale { vec4 factor; };
layout(location = 0) in vec2 uv;
layout(location = 0) out vec4 color;
uniform sampler2D t0_s0;
void main() { color = texture(t0_s0, uv * factor.x + factor.y); }
)";

	// Packs the pixels as consecutive R, G, B, A bytes without row padding. The caller supplies
	// the width that divides them into rows, listed from the top.
	std::vector<std::uint8_t> Texels(std::initializer_list<Rgba> aPixels)
	{
		std::vector<std::uint8_t> texels;
		for (const Rgba& pixel : aPixels)
		{
			texels.insert(texels.end(), pixel.begin(), pixel.end());
		}
		return texels;
	}

	// Yields aSide * aSide * 4 bytes, so one row takes aSide * 4: a side of 64 needs a row pitch
	// of 256.
	std::vector<std::uint8_t> Solid(UINT aSide, const Rgba& aPixel)
	{
		std::vector<std::uint8_t> texels;
		for (UINT texel = 0; texel < aSide * aSide; ++texel)
		{
			texels.insert(texels.end(), aPixel.begin(), aPixel.end());
		}
		return texels;
	}
}

class SamplerTest : public DrawTest
{
protected:
	// Across the target the coordinates run from aShift to aScale + aShift in both directions: a
	// scale of 2 with a shift of -0.5 covers -0.5 to 1.5. The view and the sampler stay bound in
	// slot 0 afterwards.
	void DrawScaled(ID3D11ShaderResourceView* aView, ID3D11SamplerState* aSampler, float aScale, float aShift)
	{
		// The shader reads x as the scale and y as the shift; the other two values only fill the
		// vec4.
		const ComPtr<ID3D11Buffer> scale = CreateConstantColor({aScale, aShift, 0.0f, 0.0f});
		myContext->PSSetConstantBuffers(0, 1, scale.GetAddressOf());
		myContext->PSSetShaderResources(0, 1, &aView);
		myContext->PSSetSamplers(0, 1, &aSampler);
		DrawFullScreen(CreatePixelShader(ourScaledSamplingPixelShader).Get());
	}

	// The shadow pass's sampler: bilinear comparison, lit (1) outside the map.
	ComPtr<ID3D11SamplerState> CreateComparisonSampler()
	{
		// The comparison yields 1 where the reference depth is at most the stored one. Outside the
		// map the border value 1 stands in for the stored depth, so any reference up to 1 passes
		// there.
		const D3D11_SAMPLER_DESC comparison{D3D11_FILTER_COMPARISON_MIN_MAG_LINEAR_MIP_POINT, D3D11_TEXTURE_ADDRESS_BORDER,
			D3D11_TEXTURE_ADDRESS_BORDER, D3D11_TEXTURE_ADDRESS_BORDER, 0.0f, 1, D3D11_COMPARISON_LESS_EQUAL,
			{1.0f, 1.0f, 1.0f, 1.0f}, 0.0f, D3D11_FLOAT32_MAX};
		ComPtr<ID3D11SamplerState> sampler;
		EXPECT_EQ(myDevice->CreateSamplerState(&comparison, sampler.GetAddressOf()), S_OK);
		return sampler;
	}

	// A depth-only draw of the vertex shader's triangle into the cleared map, through the viewport.
	void DrawDepth(ID3D11DepthStencilView* aDepthView, const D3D11_VIEWPORT& aViewport, ID3D11VertexShader* aShader)
	{
		// The map stays bound for depth after this method. Callers bind a colour target before
		// sampling it, because one texture cannot be written as depth and read by a shader at
		// once.
		myContext->OMSetRenderTargets(0, nullptr, aDepthView);
		myContext->RSSetViewports(1, &aViewport);
		// The clear ignores the viewport, so the parts of the map outside it hold 1.
		myContext->ClearDepthStencilView(aDepthView, D3D11_CLEAR_DEPTH, 1.0f, 0);
		myContext->IASetPrimitiveTopology(D3D11_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
		myContext->VSSetShader(aShader, nullptr, 0);
		// Without a pixel shader the rasteriser still writes depth.
		myContext->PSSetShader(nullptr, nullptr, 0);
		// No vertex buffer is bound here; the vertex shader has to derive its three corners from
		// the vertex index.
		myContext->Draw(3, 0);
	}
};

TEST_F(SamplerTest, FiltersPickOrBlendTexelsAndLevelsAsDescribed)
{
	const DrawTarget target = CreateTarget();
	const ComPtr<ID3D11ShaderResourceView> checker =
		CreateTextureView(2, 2, DXGI_FORMAT_R8G8B8A8_UNORM, Texels({{0, 0, 0, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}, {0, 0, 0, 255}}));

	// Two texels over 64 pixels give each 32 pixels, with a hard edge between them.
	DrawScaled(checker.Get(), CreateSampler(D3D11_FILTER_MIN_MAG_MIP_POINT, D3D11_TEXTURE_ADDRESS_CLAMP).Get(), 1.0f, 0.0f);
	Platform::Pixels picture = Read(target);
	EXPECT_TRUE(RectangleNear(picture, 0, 0, 32, 32, {0, 0, 0, 255}));
	EXPECT_TRUE(RectangleNear(picture, 32, 0, 64, 32, {255, 255, 255, 255}));

	// Linear magnification blends the four texels evenly at the centre.
	DrawScaled(checker.Get(), CreateSampler(D3D11_FILTER_MIN_MAG_LINEAR_MIP_POINT, D3D11_TEXTURE_ADDRESS_CLAMP).Get(), 1.0f, 0.0f);
	picture = Read(target);
	EXPECT_TRUE(RectangleNear(picture, 31, 31, 33, 33, {128, 128, 128, 255}, 8));
	// Up to 16 pixels from the edge, half a texel's width, clamping leaves nothing else to blend
	// in, so the corner stays pure black.
	EXPECT_TRUE(RectangleNear(picture, 0, 0, 8, 8, {0, 0, 0, 255}));

	// Levels of 64, 32 and 16 texels in red, green and blue, drawn a quarter of a level smaller
	// than level 0: the nearest level alone, or three quarters of it and a quarter of the next.
	const D3D11_TEXTURE2D_DESC description{64, 64, 3, 1, DXGI_FORMAT_R8G8B8A8_UNORM, {1, 0}, D3D11_USAGE_IMMUTABLE,
		D3D11_BIND_SHADER_RESOURCE, 0, 0};
	const std::vector<std::uint8_t> levels[] = {Solid(64, ourRedPixel), Solid(32, ourGreenPixel), Solid(16, ourBluePixel)};
	// Each level has its own row pitch of side * 4 bytes: 256, 128 and 64.
	const D3D11_SUBRESOURCE_DATA data[] = {{levels[0].data(), 256, 0}, {levels[1].data(), 128, 0}, {levels[2].data(), 64, 0}};
	ComPtr<ID3D11Texture2D> texture;
	ASSERT_EQ(myDevice->CreateTexture2D(&description, data, texture.GetAddressOf()), S_OK);
	ComPtr<ID3D11ShaderResourceView> mipmapped;
	ASSERT_EQ(myDevice->CreateShaderResourceView(texture.Get(), nullptr, mipmapped.GetAddressOf()), S_OK);
	// 2 to the power 0.25 is about 1.19, so each pixel steps over 1.19 texels of level 0, and the
	// logarithm of that gives level 0.25. Coordinates reach 1.19 as well, which is why the
	// samplers below wrap.
	const float quarterLevel = std::pow(2.0f, 0.25f);
	DrawScaled(mipmapped.Get(), CreateSampler(D3D11_FILTER_MIN_MAG_LINEAR_MIP_POINT, D3D11_TEXTURE_ADDRESS_WRAP).Get(),
		quarterLevel, 0.0f);
	EXPECT_TRUE(AllPixelsNear(Read(target), ourRedPixel, 2));
	// Blending gives 0.75 * 255 = 191 of red and 0.25 * 255 = 64 of green. The point-mip sampler
	// above rounds level 0.25 to 0 and stays red.
	DrawScaled(mipmapped.Get(), CreateSampler(D3D11_FILTER_MIN_MAG_MIP_LINEAR, D3D11_TEXTURE_ADDRESS_WRAP).Get(), quarterLevel, 0.0f);
	// The renderer approximates the level of detail, hence the wide tolerance.
	EXPECT_TRUE(AllPixelsNear(Read(target), {191, 64, 0, 255}, 16));
	EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

TEST_F(SamplerTest, AddressModesTreatCoordinatesOutsideTheTextureAsDescribed)
{
	const DrawTarget target = CreateTarget();
	const ComPtr<ID3D11ShaderResourceView> texture =
		CreateTextureView(2, 1, DXGI_FORMAT_R8G8B8A8_UNORM, Texels({ourRedPixel, ourGreenPixel}));
	struct Case
	{
		D3D11_TEXTURE_ADDRESS_MODE mode;
		Rgba beforeStart; // u = -0.25
		Rgba pastEnd; // u = 1.25
	};
	// Red covers u from 0 to 0.5 and green from 0.5 to 1. Wrapping turns -0.25 into 0.75, green,
	// and 1.25 into 0.25, red. Mirroring turns them into 0.25, red, and 0.75, green. Clamping
	// stops at the nearer edge texel, and mirror-once clamps 1.25 to the far edge after mirroring.
	const Case cases[] = {
		{D3D11_TEXTURE_ADDRESS_CLAMP, ourRedPixel, ourGreenPixel},
		{D3D11_TEXTURE_ADDRESS_WRAP, ourGreenPixel, ourRedPixel},
		{D3D11_TEXTURE_ADDRESS_MIRROR, ourRedPixel, ourGreenPixel},
		{D3D11_TEXTURE_ADDRESS_MIRROR_ONCE, ourRedPixel, ourGreenPixel},
		{D3D11_TEXTURE_ADDRESS_BORDER, ourBluePixel, ourBluePixel},
	};
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.mode);
		// The border colour is blue, which neither texel holds, so blue can come only from border
		// addressing.
		D3D11_SAMPLER_DESC description{D3D11_FILTER_MIN_MAG_MIP_POINT, testCase.mode, testCase.mode, testCase.mode, 0.0f, 1,
			D3D11_COMPARISON_ALWAYS, {0.0f, 0.0f, 1.0f, 1.0f}, 0.0f, D3D11_FLOAT32_MAX};
		ComPtr<ID3D11SamplerState> sampler;
		ASSERT_EQ(myDevice->CreateSamplerState(&description, sampler.GetAddressOf()), S_OK);
		// u from -0.5 to 1.5 across the target.
		DrawScaled(texture.Get(), sampler.Get(), 2.0f, -0.5f);
		const Platform::Pixels picture = Read(target);
		// Pixel 8 lies at 8 / 64 * 2 - 0.5 = -0.25 and pixel 56 at 1.25; each rectangle reaches
		// two pixels to either side of that point.
		EXPECT_TRUE(RectangleNear(picture, 6, 28, 10, 36, testCase.beforeStart));
		EXPECT_TRUE(RectangleNear(picture, 54, 28, 58, 36, testCase.pastEnd));
	}
}

TEST_F(SamplerTest, EachSamplerUniformPairsItsTextureSlotWithItsSamplerSlot)
{
	const DrawTarget target = CreateTarget();
	// Slot t1 is used with two samplers in one draw, so its filtering and addressing cannot be
	// kept as a property of the texture. The high slots 16 and 8 show that the numbers come from
	// the uniform's name and not from the order of declaration.
	const ComPtr<ID3D11PixelShader> shader = CreatePixelShader(R"(#version 450 core
layout(location = 0) in vec2 uv;
layout(location = 0) out vec4 color;
uniform sampler2D t16_s8;
uniform sampler2D t1_s0;
uniform sampler2D t1_s1;
void main()
{
	// Left of the middle: t1 clamped and t1 wrapped at u = -0.25; right: t16.
	color = uv.x < 0.5 ? vec4(texture(t1_s0, vec2(-0.25, 0.5)).r, texture(t1_s1, vec2(-0.25, 0.5)).g, 0.0, 1.0)
	                   : texture(t16_s8, uv);
}
)");
	const ComPtr<ID3D11ShaderResourceView> redGreen =
		CreateTextureView(2, 1, DXGI_FORMAT_R8G8B8A8_UNORM, Texels({ourRedPixel, ourGreenPixel}));
	const ComPtr<ID3D11ShaderResourceView> blue = CreateTextureView(1, 1, DXGI_FORMAT_R8G8B8A8_UNORM, Texels({ourBluePixel}));
	myContext->PSSetShaderResources(1, 1, redGreen.GetAddressOf());
	myContext->PSSetShaderResources(16, 1, blue.GetAddressOf());
	const ComPtr<ID3D11SamplerState> clamp = CreateSampler(D3D11_FILTER_MIN_MAG_MIP_POINT, D3D11_TEXTURE_ADDRESS_CLAMP);
	const ComPtr<ID3D11SamplerState> wrap = CreateSampler(D3D11_FILTER_MIN_MAG_MIP_POINT, D3D11_TEXTURE_ADDRESS_WRAP);
	ID3D11SamplerState* const samplers[] = {clamp.Get(), wrap.Get()};
	myContext->PSSetSamplers(0, 2, samplers);
	// The array's first entry, the clamping sampler, also goes into slot 8.
	myContext->PSSetSamplers(8, 1, samplers);
	DrawFullScreen(shader.Get());
	Platform::Pixels picture = Read(target);
	// At u = -0.25 the clamped lookup finds the red texel and supplies red; the wrapped one finds
	// the green texel and supplies green. Together they make yellow.
	EXPECT_TRUE(RectangleNear(picture, 0, 0, 32, 64, {255, 255, 0, 255}));
	EXPECT_TRUE(RectangleNear(picture, 32, 0, 64, 64, ourBluePixel));

	// Changing what a slot holds between draws reaches the next draw.
	myContext->PSSetShaderResources(16, 1, redGreen.GetAddressOf());
	// Slot 1 now clamps too, so its lookup finds the red texel, whose green channel is 0. The left
	// half loses its green and turns pure red.
	myContext->PSSetSamplers(1, 1, samplers);
	// The shaders and the topology are still bound from the full-screen draw, so a bare draw is
	// enough to pick up the changed slots.
	myContext->Draw(3, 0);
	picture = Read(target);
	EXPECT_TRUE(RectangleNear(picture, 0, 0, 32, 64, ourRedPixel));
	EXPECT_TRUE(RectangleNear(picture, 48, 0, 64, 64, ourGreenPixel));
}

TEST_F(SamplerTest, EmptySlotsReadZeroThroughTheDefaultSampler)
{
	const DrawTarget target = CreateTarget();
	const ComPtr<ID3D11ShaderResourceView> texture =
		CreateTextureView(2, 1, DXGI_FORMAT_R8G8B8A8_UNORM, Texels({ourRedPixel, ourGreenPixel}));
	// A scale of 1 and a shift of 0 pass the coordinates through. They are bound by hand because
	// DrawScaled would also fill the slots that have to stay empty.
	const ComPtr<ID3D11Buffer> scale = CreateConstantColor({1.0f, 0.0f, 0.0f, 0.0f});
	myContext->PSSetConstantBuffers(0, 1, scale.GetAddressOf());
	DrawFullScreen(CreatePixelShader(ourScaledSamplingPixelShader).Get());
	// Alpha must be 0 too. OpenGL on its own returns an alpha of 1 for an incomplete texture, so
	// an empty slot needs something that really reads as zero.
	EXPECT_TRUE(AllPixelsNear(Read(target), {0, 0, 0, 0}));

	// The default sampler is linear and clamped: an even blend at the middle, each texel at its edge.
	myContext->PSSetShaderResources(0, 1, texture.GetAddressOf());
	// Only the texture slot has been filled; sampler slot 0 is still empty, so this draw shows the
	// default sampler.
	myContext->Draw(3, 0);
	const Platform::Pixels picture = Read(target);
	EXPECT_TRUE(RectangleNear(picture, 31, 0, 33, 64, {128, 128, 0, 255}, 8));
	EXPECT_TRUE(RectangleNear(picture, 0, 0, 4, 64, ourRedPixel));
	EXPECT_TRUE(RectangleNear(picture, 60, 0, 64, 64, ourGreenPixel));
}

TEST_F(SamplerTest, AComparisonSamplerComparesWithADepthMapDrawnBefore)
{
	// A depth map as the shadow pass makes it: 32-bit typeless, drawn as depth, read as R32_FLOAT.
	const ComPtr<ID3D11DepthStencilView> depthView = CreateDepthBufferView(ourTargetSize, ourTargetSize);
	ComPtr<ID3D11Resource> depthTexture;
	// The helper returns only the view, so its texture is fetched back from it to create the
	// shader view.
	depthView->GetResource(depthTexture.GetAddressOf());
	D3D11_SHADER_RESOURCE_VIEW_DESC readDescription{};
	readDescription.Format = DXGI_FORMAT_R32_FLOAT;
	readDescription.ViewDimension = D3D11_SRV_DIMENSION_TEXTURE2D;
	readDescription.Texture2D = {0, 1};
	ComPtr<ID3D11ShaderResourceView> depthRead;
	ASSERT_EQ(myDevice->CreateShaderResourceView(depthTexture.Get(), &readDescription, depthRead.GetAddressOf()), S_OK);

	// Depth 0.25 over the top quarter of the map, through a depth-only draw.
	const D3D11_VIEWPORT topQuarter{0.0f, 0.0f, float{ourTargetSize}, ourTargetSize / 4.0f, 0.0f, 1.0f};
	// Vertex indices 0, 1 and 2 give the corners (0, 0), (2, 0) and (0, 2), a triangle that covers
	// the whole viewport. Its z of 0.25 must be stored as 0.25, as in Direct3D's clip range of 0
	// to 1; OpenGL's default range would turn it into 0.625.
	const ComPtr<ID3D11VertexShader> atQuarterDepth = CreateVertexShader(R"(#version 450 core
void main()
{
	vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
	gl_Position = vec4(corner.x * 2.0 - 1.0, 1.0 - corner.y * 2.0, 0.25, 1.0);
}
)");
	DrawDepth(depthView.Get(), topQuarter, atQuarterDepth.Get());

	const DrawTarget target = CreateTarget();
	const ComPtr<ID3D11SamplerState> shadowSampler = CreateComparisonSampler();
	myContext->PSSetShaderResources(16, 1, depthRead.GetAddressOf());
	myContext->PSSetSamplers(8, 1, shadowSampler.GetAddressOf());
	// The same map goes into a second slot, where it is read as plain values. Sampler slot 0 is
	// left alone by this test.
	myContext->PSSetShaderResources(0, 1, depthRead.GetAddressOf());
	DrawFullScreen(CreatePixelShader(R"(#version 450 core
layout(location = 0) in vec2 uv;
layout(location = 0) out vec4 color;
uniform sampler2DShadow t16_s8;
uniform sampler2D t0_s0;
void main()
{
	color = vec4(texture(t16_s8, vec3(uv, 0.5)), texture(t0_s0, uv).r, 0.0, 1.0);
}
)").Get());
	// Map rows 0 to 15 hold 0.25, the rest the cleared 1. In the upper part 0.5 <= 0.25 fails, so
	// red is 0, and green is 0.25 * 255 = 64. Below, 0.5 <= 1 passes and both channels are 255.
	// Rows 15 and 16, on either side of the seam, are left out because linear comparison may blend
	// there.
	const Platform::Pixels picture = Read(target);
	// Red: 0.5 is at most the stored depth; green: the depth itself.
	EXPECT_TRUE(RectangleNear(picture, 0, 0, 64, 15, {0, 64, 0, 255}, 1));
	EXPECT_TRUE(RectangleNear(picture, 0, 17, 64, 64, {255, 255, 0, 255}, 1));
	EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

TEST_F(SamplerTest, DepthMapsOfEitherPrecisionReadBackTheirDepthWithinAStep)
{
	// The three formats describe the same bits: typeless for storage, one type for writing depth
	// and one for reading it. The tolerance is the largest reading error that the probe shader
	// accepts.
	struct Case
	{
		const char* name;
		DXGI_FORMAT texture;
		DXGI_FORMAT depthView;
		DXGI_FORMAT shaderView;
		float tolerance;
	};
	// The main depth buffer's precision, and the shadow map's, which rounds the depth drawn to a
	// multiple of 1/65535.
	const Case cases[] = {
		{"32-bit float", DXGI_FORMAT_R32_TYPELESS, DXGI_FORMAT_D32_FLOAT, DXGI_FORMAT_R32_FLOAT, 1.0e-6f},
		{"16-bit unorm", DXGI_FORMAT_R16_TYPELESS, DXGI_FORMAT_D16_UNORM, DXGI_FORMAT_R16_UNORM, 1.0f / 65535.0f},
	};
	// Not a multiple of the 16-bit step: 0.3183 * 65535 is about 20859.8, so it is stored as
	// 20860, roughly a fifth of a step away.
	constexpr float depth = 0.3183f;
	// Rounding moves the stored depth by at most about half a step, so a reference two steps away
	// stays clearly on its own side of it.
	constexpr float twoSteps = 2.0f / 65535.0f;
	// This shader and the probe declare the same uniform block: x is the depth to draw, y the
	// tolerance and z the two-step offset. Drawing and checking thus use the very same depth
	// value.
	const ComPtr<ID3D11VertexShader> atDepth = CreateVertexShader(R"(#version 450 core
layout(std140, binding = 0) uniform Probe { vec4 depth; };
void main()
{
	vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
	gl_Position = vec4(corner.x * 2.0 - 1.0, 1.0 - corner.y * 2.0, depth.x, 1.0);
}
)");
	// Red: the depth read is within the tolerance; green: a point two steps nearer is lit; blue: a
	// point two steps further is.
	const ComPtr<ID3D11PixelShader> probe = CreatePixelShader(R"(#version 450 core
layout(std140, binding = 0) uniform Probe { vec4 depth; };
layout(location = 0) in vec2 uv;
layout(location = 0) out vec4 color;
uniform sampler2DShadow t16_s8;
uniform sampler2D t0_s0;
void main()
{
	const bool read = abs(texture(t0_s0, uv).r - depth.x) <= depth.y;
	color = vec4(read ? 1.0 : 0.0, texture(t16_s8, vec3(uv, depth.x - depth.z)), texture(t16_s8, vec3(uv, depth.x + depth.z)), 1.0);
}
)");
	const ComPtr<ID3D11SamplerState> shadowSampler = CreateComparisonSampler();
	const ComPtr<ID3D11SamplerState> point = CreateSampler(D3D11_FILTER_MIN_MAG_MIP_POINT, D3D11_TEXTURE_ADDRESS_CLAMP);
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.name);
		const ComPtr<ID3D11Texture2D> texture =
			CreateTexture(ourTargetSize, ourTargetSize, testCase.texture, D3D11_BIND_DEPTH_STENCIL | D3D11_BIND_SHADER_RESOURCE);
		const D3D11_DEPTH_STENCIL_VIEW_DESC depthDescription{testCase.depthView, D3D11_DSV_DIMENSION_TEXTURE2D, 0, {{0}}};
		ComPtr<ID3D11DepthStencilView> depthView;
		ASSERT_EQ(myDevice->CreateDepthStencilView(texture.Get(), &depthDescription, depthView.GetAddressOf()), S_OK);
		const D3D11_SHADER_RESOURCE_VIEW_DESC readDescription{testCase.shaderView, D3D11_SRV_DIMENSION_TEXTURE2D, {{0, 1}}};
		ComPtr<ID3D11ShaderResourceView> depthRead;
		ASSERT_EQ(myDevice->CreateShaderResourceView(texture.Get(), &readDescription, depthRead.GetAddressOf()), S_OK);

		const ComPtr<ID3D11Buffer> probeValues = CreateConstantColor({depth, testCase.tolerance, twoSteps, 0.0f});
		// The vertex stage needs the values for the depth draw, the pixel stage for the probe
		// afterwards.
		myContext->VSSetConstantBuffers(0, 1, probeValues.GetAddressOf());
		myContext->PSSetConstantBuffers(0, 1, probeValues.GetAddressOf());
		const D3D11_VIEWPORT whole{0.0f, 0.0f, float{ourTargetSize}, float{ourTargetSize}, 0.0f, 1.0f};
		DrawDepth(depthView.Get(), whole, atDepth.Get());

		// Created after the depth draw, so that the map is no longer the bound depth target when
		// the probe reads it.
		const DrawTarget target = CreateTarget();
		myContext->PSSetShaderResources(16, 1, depthRead.GetAddressOf());
		myContext->PSSetSamplers(8, 1, shadowSampler.GetAddressOf());
		myContext->PSSetShaderResources(0, 1, depthRead.GetAddressOf());
		// Point sampling returns a single stored depth without blending.
		myContext->PSSetSamplers(0, 1, point.GetAddressOf());
		DrawFullScreen(probe.Get());
		// Red and green are full because the depth reads back within tolerance and the nearer
		// point is lit; blue is 0 because the further point is in shadow. No tolerance is needed,
		// since each channel is either 0 or 1.
		EXPECT_TRUE(AllPixelsNear(Read(target), {255, 255, 0, 255}, 0));
		// Clears both slots, so the next turn's depth draw does not start with this turn's map
		// still bound for reading.
		ID3D11ShaderResourceView* const none[1] = {nullptr};
		myContext->PSSetShaderResources(16, 1, none);
		myContext->PSSetShaderResources(0, 1, none);
	}
	EXPECT_EQ(glGetError(), GL_NO_ERROR);
}
