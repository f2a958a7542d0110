/*
 * Checks that Direct3D blend, depth and rasterizer states have their described effect when drawn
 * through OpenGL, and that invalid descriptions are refused. The drawing tests share a pattern:
 * create a state, clear the target, bind the state, draw known geometry and compare pixels. Bound
 * states stay on the context until replaced, so the order of clears, binds and draws matters.
 * Passing null restores the default state, which the tests check too or use for a second draw.
 */
#include "DrawTestFixture.h"
#include "TestColours.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

namespace
{
	// The attribute name must match the semantic name in the input layout below, which ties the
	// vertex data to it.
	const char* const ourPositionVertexShader = R"(#version 450 core
in vec3 POSITION;
void main() { gl_Position = vec4(POSITION, 1.0); }
)";

	std::uint8_t ToByte(float aValue)
	{
		// Clamping comes first so that values out of range cannot wrap in a byte. 0.5 becomes
		// 127.5 and rounds to 128.
		return static_cast<std::uint8_t>(std::lround(std::clamp(aValue, 0.0f, 1.0f) * 255.0f));
	}

	Rgba ToPixel(const std::array<float, 4>& aColor)
	{
		return {ToByte(aColor[0]), ToByte(aColor[1]), ToByte(aColor[2]), ToByte(aColor[3])};
	}

	// Invalid factors or operations passed in reach the colour half alone. The alpha factors have
	// no effect, because the maximum operation ignores them.
	D3D11_RENDER_TARGET_BLEND_DESC Blend(D3D11_BLEND aSource, D3D11_BLEND aDestination, D3D11_BLEND_OP anOperation,
		UINT8 aWriteMask = D3D11_COLOR_WRITE_ENABLE_ALL)
	{
		// Alpha as every blend state of the engine has it: the larger of the two.
		return {TRUE, aSource, aDestination, anOperation, D3D11_BLEND_ONE, D3D11_BLEND_ONE, D3D11_BLEND_OP_MAX, aWriteMask};
	}
}

// Adds geometry with chosen depths and winding, which the fixture's full-screen triangle does not
// offer.
class StateTest : public DrawTest
{
protected:
	// Clip-space triangles, three floats a corner, drawn in one colour.
	void DrawTriangles(const std::vector<float>& aCorners, const std::array<float, 4>& aColor)
	{
		// Used twice: the input layout is checked against this source, and the vertex shader is
		// made from it.
		const std::string shader = ourPositionVertexShader;
		const D3D11_INPUT_ELEMENT_DESC position{"POSITION", 0, DXGI_FORMAT_R32G32B32_FLOAT, 0, 0, D3D11_INPUT_PER_VERTEX_DATA, 0};
		ComPtr<ID3D11InputLayout> layout;
		// A failed assertion leaves this helper but not the calling test, which goes on with
		// whatever was drawn before.
		ASSERT_EQ(myDevice->CreateInputLayout(&position, 1, shader.data(), shader.size(), layout.GetAddressOf()), S_OK);
		const ComPtr<ID3D11Buffer> vertices = CreateBuffer(
			D3D11_BIND_VERTEX_BUFFER, D3D11_USAGE_IMMUTABLE, aCorners.data(), static_cast<UINT>(aCorners.size() * sizeof(float)));
		// Three floats of four bytes for each corner.
		const UINT stride = 12;
		const UINT offset = 0;
		myContext->IASetInputLayout(layout.Get());
		myContext->IASetVertexBuffers(0, 1, vertices.GetAddressOf(), &stride, &offset);
		const ComPtr<ID3D11Buffer> color = CreateConstantColor(aColor);
		myContext->PSSetConstantBuffers(0, 1, color.GetAddressOf());
		// The temporary pointer ends with this statement; the context keeps its own reference to a
		// bound shader.
		myContext->VSSetShader(CreateVertexShader(shader).Get(), nullptr, 0);
		myContext->PSSetShader(CreatePixelShader(ourColorPixelShader).Get(), nullptr, 0);
		myContext->Draw(static_cast<UINT>(aCorners.size() / 3), 0);
	}

	// Two clockwise triangles over the whole target at one depth.
	void DrawQuadAtDepth(float aDepth, const std::array<float, 4>& aColor)
	{
		// Both triangles run clockwise on screen, so the default culling of back faces keeps them.
		DrawTriangles({-1, 1, aDepth, 1, 1, aDepth, -1, -1, aDepth, -1, -1, aDepth, 1, 1, aDepth, 1, -1, aDepth}, aColor);
	}
};

TEST_F(StateTest, BlendStatesCombineWithTheTargetAsDescribed)
{
	const DrawTarget target = CreateTarget();
	const std::array<float, 4> background{0.2f, 0.4f, 0.6f, 0.25f};
	const std::array<float, 4> source{1.0f, 0.0f, 0.0f, 0.5f};
	const std::array<float, 4> factor{0.5f, 0.25f, 1.0f, 1.0f};
	struct Case
	{
		const char* name;
		D3D11_RENDER_TARGET_BLEND_DESC blend;
		std::array<float, 4> expected;
	};
	// All factors are zero, so if the state blended by mistake the result would be black and not
	// the source.
	const D3D11_RENDER_TARGET_BLEND_DESC disabled{FALSE, D3D11_BLEND_ZERO, D3D11_BLEND_ZERO, D3D11_BLEND_OP_ADD, D3D11_BLEND_ZERO,
		D3D11_BLEND_ZERO, D3D11_BLEND_OP_ADD, D3D11_COLOR_WRITE_ENABLE_ALL};
	// Alpha blend: red 1 * 0.5 + 0.2 * 0.5 = 0.6, green 0.4 * 0.5 = 0.2, blue 0.6 * 0.5 = 0.3.
	// Additive keeps the whole background: 0.5 + 0.2 = 0.7. Reverse subtract takes the source from
	// the target: 0.2 - 1 * 0.5 is negative and is stored as 0. Alpha is the larger of 0.5 and
	// 0.25 wherever blending is on.
	const Case cases[] = {
		{"disabled", disabled, source},
		{"alpha blend", Blend(D3D11_BLEND_SRC_ALPHA, D3D11_BLEND_INV_SRC_ALPHA, D3D11_BLEND_OP_ADD), {0.6f, 0.2f, 0.3f, 0.5f}},
		{"additive", Blend(D3D11_BLEND_SRC_ALPHA, D3D11_BLEND_ONE, D3D11_BLEND_OP_ADD), {0.7f, 0.4f, 0.6f, 0.5f}},
		{"blend factor", Blend(D3D11_BLEND_BLEND_FACTOR, D3D11_BLEND_ONE, D3D11_BLEND_OP_REV_SUBTRACT), {0.0f, 0.4f, 0.6f, 0.5f}},
		{"red and alpha written only",
			Blend(D3D11_BLEND_ONE, D3D11_BLEND_ZERO, D3D11_BLEND_OP_ADD, D3D11_COLOR_WRITE_ENABLE_RED | D3D11_COLOR_WRITE_ENABLE_ALPHA),
			{1.0f, 0.4f, 0.6f, 0.5f}},
		{"disabled with nothing written", {FALSE, D3D11_BLEND_ONE, D3D11_BLEND_ZERO, D3D11_BLEND_OP_ADD, D3D11_BLEND_ONE,
											   D3D11_BLEND_ZERO, D3D11_BLEND_OP_ADD, 0},
			background},
	};
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.name);
		D3D11_BLEND_DESC description{FALSE, FALSE, {}};
		description.RenderTarget[0] = testCase.blend;
		ComPtr<ID3D11BlendState> state;
		ASSERT_EQ(myDevice->CreateBlendState(&description, state.GetAddressOf()), S_OK);
		// Runs with the previous case's state still bound. A Direct3D clear ignores the write
		// mask, whereas glClear obeys the GL colour mask.
		myContext->ClearRenderTargetView(target.view.Get(), background.data());
		myContext->OMSetBlendState(state.Get(), factor.data(), D3D11_DEFAULT_SAMPLE_MASK);
		DrawFullScreen(source);
		EXPECT_TRUE(AllPixelsNear(Read(target), ToPixel(testCase.expected), 1));
	}
	// Null restores no blending, and a clear still writes every channel.
	myContext->OMSetBlendState(nullptr, nullptr, D3D11_DEFAULT_SAMPLE_MASK);
	myContext->ClearRenderTargetView(target.view.Get(), background.data());
	EXPECT_TRUE(AllPixelsNear(Read(target), ToPixel(background), 1));
	DrawFullScreen(source);
	EXPECT_TRUE(AllPixelsNear(Read(target), ToPixel(source), 1));
}

TEST_F(StateTest, DepthStatesTestAndWriteAsDescribed)
{
	const DrawTarget target = CreateTarget();
	const ComPtr<ID3D11DepthStencilView> depth = CreateDepthBufferView(ourTargetSize, ourTargetSize);
	Bind(target, depth.Get());
	struct Case
	{
		const char* name;
		BOOL depthEnable;
		D3D11_DEPTH_WRITE_MASK writeMask;
		Rgba first;
		Rgba afterwards;
	};
	// A red quad at depth 0.5 under the state, then a green one behind it at 0.75 with the default.
	const Case cases[] = {
		{"read-only", TRUE, D3D11_DEPTH_WRITE_MASK_ZERO, ourRedPixel, ourGreenPixel},
		{"read and write", TRUE, D3D11_DEPTH_WRITE_MASK_ALL, ourRedPixel, ourRedPixel},
		{"off, which writes nothing either", FALSE, D3D11_DEPTH_WRITE_MASK_ALL, ourRedPixel, ourGreenPixel},
	};
	// Red at 0.5 passes against the cleared 1.0 in every case. Read-only leaves 1.0 stored, so
	// green at 0.75 covers it; with writing on, 0.5 is stored and 0.75 fails. With the test off
	// the write mask does not count, so green wins again.
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.name);
		D3D11_DEPTH_STENCIL_DESC description{};
		description.DepthEnable = testCase.depthEnable;
		description.DepthWriteMask = testCase.writeMask;
		description.DepthFunc = D3D11_COMPARISON_LESS;
		ComPtr<ID3D11DepthStencilState> state;
		ASSERT_EQ(myDevice->CreateDepthStencilState(&description, state.GetAddressOf()), S_OK);
		Clear(target.view.Get(), ourNothing);
		myContext->ClearDepthStencilView(depth.Get(), D3D11_CLEAR_DEPTH, 1.0f, 0);
		myContext->OMSetDepthStencilState(state.Get(), 0);
		DrawQuadAtDepth(0.5f, ourRed);
		EXPECT_TRUE(AllPixelsNear(Read(target), testCase.first));
		myContext->OMSetDepthStencilState(nullptr, 0);
		DrawQuadAtDepth(0.75f, ourGreen);
		EXPECT_TRUE(AllPixelsNear(Read(target), testCase.afterwards));
	}

	// With the test off, what lies behind is drawn over what is in front.
	D3D11_DEPTH_STENCIL_DESC off{};
	ComPtr<ID3D11DepthStencilState> state;
	ASSERT_EQ(myDevice->CreateDepthStencilState(&off, state.GetAddressOf()), S_OK);
	myContext->OMSetDepthStencilState(state.Get(), 0);
	// The last green quad stored 0.75, so red at 0.9 could not appear if the test were still on.
	DrawQuadAtDepth(0.9f, ourRed);
	EXPECT_TRUE(AllPixelsNear(Read(target), ourRedPixel));
}

TEST_F(StateTest, RasterizerStatesCullFillAndClipAsDescribed)
{
	const DrawTarget target = CreateTarget();
	// The left triangle clockwise on screen, the right one counter-clockwise; a third one on
	// the bottom right lies past the far plane.
	const std::vector<float> triangles = {-1, 1, 0.5f, 0, 1, 0.5f, -1, 0, 0.5f, 0, 1, 0.5f, 0, 0, 0.5f, 1, 1, 0.5f, 0, -1, 1.5f,
		0, 0, 1.5f, 1, -1, 1.5f};
	struct Case
	{
		const char* name;
		D3D11_RASTERIZER_DESC description;
		Rgba left;
		Rgba right;
		Rgba farAway;
	};
	// With FrontCounterClockwise false, clockwise triangles are the front faces.
	const D3D11_RASTERIZER_DESC back{D3D11_FILL_SOLID, D3D11_CULL_BACK, FALSE, 0, 0.0f, 0.0f, TRUE, FALSE, TRUE, FALSE};
	// Changes a copy, so a case differs from the base in nothing but what its lambda sets.
	auto with = [back](auto aChange)
	{
		D3D11_RASTERIZER_DESC description = back;
		aChange(description);
		return description;
	};
	// The far triangle is clockwise too, so in the first case it is clipping, not culling, that
	// removes it: its depth of 1.5 lies past 1. The last case turns off clipping and culling
	// together, and all three appear.
	const Case cases[] = {
		{"back faces culled", back, ourRedPixel, ourNothing, ourNothing},
		{"front faces culled", with([](auto& aDescription) { aDescription.CullMode = D3D11_CULL_FRONT; }), ourNothing, ourRedPixel,
			ourNothing},
		{"none culled", with([](auto& aDescription) { aDescription.CullMode = D3D11_CULL_NONE; }), ourRedPixel, ourRedPixel,
			ourNothing},
		{"counter-clockwise in front", with([](auto& aDescription) { aDescription.FrontCounterClockwise = TRUE; }), ourNothing,
			ourRedPixel, ourNothing},
		{"depth clamped, not clipped",
			with([](auto& aDescription) { aDescription.DepthClipEnable = FALSE; aDescription.CullMode = D3D11_CULL_NONE; }),
			ourRedPixel, ourRedPixel, ourRedPixel},
	};
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.name);
		ComPtr<ID3D11RasterizerState> state;
		ASSERT_EQ(myDevice->CreateRasterizerState(&testCase.description, state.GetAddressOf()), S_OK);
		myContext->RSSetState(state.Get());
		Clear(target.view.Get(), ourNothing);
		DrawTriangles(triangles, ourRed);
		const Platform::Pixels picture = Read(target);
		// Pixels well inside each triangle.
		EXPECT_TRUE(RectangleNear(picture, 4, 4, 12, 12, testCase.left));
		// A clip coordinate x falls on pixel (x + 1) * 32, so the right half starts at 32 and this
		// square lies inside its triangle.
		EXPECT_TRUE(RectangleNear(picture, 36, 4, 44, 12, testCase.right));
		EXPECT_TRUE(RectangleNear(picture, 36, 52, 44, 60, testCase.farAway));
	}

	const D3D11_RASTERIZER_DESC wireframe{D3D11_FILL_WIREFRAME, D3D11_CULL_BACK, FALSE, 0, 0.0f, 0.0f, TRUE, FALSE, FALSE, FALSE};
	ComPtr<ID3D11RasterizerState> state;
	ASSERT_EQ(myDevice->CreateRasterizerState(&wireframe, state.GetAddressOf()), S_OK);
	myContext->RSSetState(state.Get());
	Clear(target.view.Get(), ourNothing);
	DrawTriangles({-0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, -0.5f, -0.5f, 0.5f}, ourRed);
	const Platform::Pixels picture = Read(target);
	// A red pixel holds 255 twice, in red and alpha, hence the halving.
	const long drawn = std::count(picture.rgba.begin(), picture.rgba.end(), std::uint8_t{255}) / 2;
	EXPECT_TRUE(RectangleNear(picture, 20, 20, 26, 26, ourNothing)) << "inside the outline";
	// Three edges come to about 96 pixels, while a filled triangle of this size would have about
	// 512.
	EXPECT_GT(drawn, 60) << "three edges of 32 pixels";
	EXPECT_LT(drawn, 120);

	// Null restores the default: back faces culled.
	myContext->RSSetState(nullptr);
	Clear(target.view.Get(), ourNothing);
	DrawTriangles(triangles, ourRed);
	EXPECT_TRUE(RectangleNear(Read(target), 4, 4, 12, 12, ourRedPixel));
	EXPECT_TRUE(RectangleNear(Read(target), 36, 4, 44, 12, ourNothing));
	EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

TEST_F(StateTest, RefusesStateDescriptionsDirect3DRefuses)
{
	D3D11_BLEND_DESC blend{FALSE, FALSE, {}};
	// 12 falls in a gap between the Direct3D blend factors; further down, 6 is one past the last
	// blend operation.
	blend.RenderTarget[0] = Blend(static_cast<D3D11_BLEND>(12), D3D11_BLEND_ONE, D3D11_BLEND_OP_ADD);
	ComPtr<ID3D11BlendState> blendState;
	EXPECT_EQ(myDevice->CreateBlendState(&blend, blendState.ReleaseAndGetAddressOf()), E_INVALIDARG);
	blend.RenderTarget[0] = Blend(D3D11_BLEND_ONE, D3D11_BLEND_ONE, static_cast<D3D11_BLEND_OP>(6));
	EXPECT_EQ(myDevice->CreateBlendState(&blend, blendState.ReleaseAndGetAddressOf()), E_INVALIDARG);
	// The four channel bits add up to 15, so 16 is outside the mask.
	blend.RenderTarget[0] = Blend(D3D11_BLEND_ONE, D3D11_BLEND_ONE, D3D11_BLEND_OP_ADD, 16);
	EXPECT_EQ(myDevice->CreateBlendState(&blend, blendState.ReleaseAndGetAddressOf()), E_INVALIDARG);
	// Without independent blending only the first target's description counts.
	blend.RenderTarget[0] = Blend(D3D11_BLEND_ONE, D3D11_BLEND_ONE, D3D11_BLEND_OP_ADD);
	blend.RenderTarget[3] = Blend(D3D11_BLEND_ONE, static_cast<D3D11_BLEND>(0), D3D11_BLEND_OP_ADD);
	EXPECT_EQ(myDevice->CreateBlendState(&blend, blendState.ReleaseAndGetAddressOf()), S_OK);
	// Target 3's description now counts, with its factor of zero.
	blend.IndependentBlendEnable = TRUE;
	EXPECT_EQ(myDevice->CreateBlendState(&blend, blendState.ReleaseAndGetAddressOf()), E_INVALIDARG);

	D3D11_DEPTH_STENCIL_DESC depth{};
	ComPtr<ID3D11DepthStencilState> depthState;
	// The comparison is still zero, which names no function; that matters once the test is on.
	depth.DepthEnable = TRUE;
	EXPECT_EQ(myDevice->CreateDepthStencilState(&depth, depthState.ReleaseAndGetAddressOf()), E_INVALIDARG);
	depth.DepthFunc = D3D11_COMPARISON_LESS;
	// The depth part is valid by now, so the refusal comes from the stencil part, whose operations
	// are still zero.
	depth.StencilEnable = TRUE;
	EXPECT_EQ(myDevice->CreateDepthStencilState(&depth, depthState.ReleaseAndGetAddressOf()), E_INVALIDARG);

	D3D11_RASTERIZER_DESC rasterizer{D3D11_FILL_SOLID, D3D11_CULL_BACK, FALSE, 0, 0.0f, 0.0f, TRUE, FALSE, FALSE, FALSE};
	ComPtr<ID3D11RasterizerState> rasterizerState;
	rasterizer.FillMode = static_cast<D3D11_FILL_MODE>(1);
	EXPECT_EQ(myDevice->CreateRasterizerState(&rasterizer, rasterizerState.ReleaseAndGetAddressOf()), E_INVALIDARG);
	// Made valid again before the next field is broken, so that each refusal has one cause.
	rasterizer.FillMode = D3D11_FILL_SOLID;
	rasterizer.CullMode = static_cast<D3D11_CULL_MODE>(0);
	EXPECT_EQ(myDevice->CreateRasterizerState(&rasterizer, rasterizerState.ReleaseAndGetAddressOf()), E_INVALIDARG);
	rasterizer.CullMode = D3D11_CULL_NONE;
	// Valid in Direct3D but not offered by this device, hence a different error code and a
	// message.
	rasterizer.ScissorEnable = TRUE;
	testing::internal::CaptureStderr();
	EXPECT_EQ(myDevice->CreateRasterizerState(&rasterizer, rasterizerState.ReleaseAndGetAddressOf()), E_NOTIMPL);
	EXPECT_NE(testing::internal::GetCapturedStderr().find("scissor"), std::string::npos);

	struct SamplerCase
	{
		const char* name;
		D3D11_SAMPLER_DESC description;
	};
	const D3D11_SAMPLER_DESC valid{D3D11_FILTER_MIN_MAG_MIP_LINEAR, D3D11_TEXTURE_ADDRESS_WRAP, D3D11_TEXTURE_ADDRESS_WRAP,
		D3D11_TEXTURE_ADDRESS_WRAP, 0.0f, 16, D3D11_COMPARISON_ALWAYS, {}, 0.0f, D3D11_FLOAT32_MAX};
	auto with = [valid](auto aChange)
	{
		D3D11_SAMPLER_DESC description = valid;
		aChange(description);
		return description;
	};
	// Starting from a valid sampler, each case breaks one rule. Anisotropy may go up to 16, so 17
	// is the first value refused, and a comparison filter needs a real comparison function.
	const SamplerCase samplerCases[] = {
		{"unknown filter", with([](auto& aDescription) { aDescription.Filter = static_cast<D3D11_FILTER>(0x42); })},
		{"unknown address mode", with([](auto& aDescription) { aDescription.AddressV = static_cast<D3D11_TEXTURE_ADDRESS_MODE>(0); })},
		{"anisotropy past 16", with([](auto& aDescription) { aDescription.MaxAnisotropy = 17; })},
		{"anisotropic without anisotropy",
			with([](auto& aDescription) { aDescription.Filter = D3D11_FILTER_ANISOTROPIC; aDescription.MaxAnisotropy = 0; })},
		{"comparison without a function",
			with([](auto& aDescription)
				{
					aDescription.Filter = D3D11_FILTER_COMPARISON_MIN_MAG_LINEAR_MIP_POINT;
					aDescription.ComparisonFunc = static_cast<D3D11_COMPARISON_FUNC>(0);
				})},
	};
	for (const SamplerCase& testCase : samplerCases)
	{
		SCOPED_TRACE(testCase.name);
		ComPtr<ID3D11SamplerState> sampler;
		EXPECT_EQ(myDevice->CreateSamplerState(&testCase.description, sampler.GetAddressOf()), E_INVALIDARG);
		EXPECT_EQ(sampler, nullptr);
	}
}
