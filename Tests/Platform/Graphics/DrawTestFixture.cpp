/*
 * Builds the small objects a drawing test needs and draws with them: shaders compiled from GLSL
 * text, buffers, samplers, textures and a render target whose pixels can be read back. The Create
 * functions check the HRESULT with EXPECT_EQ, so a failure is recorded and the test runs on with
 * whatever the pointer holds. The usual path is CreateTarget, which also binds and clears, then a
 * draw, then Read. Bindings live in the fixture's shared context and stay in force until another
 * call replaces them.
 */
#include "DrawTestFixture.h"

// Vertex indices 0, 1 and 2 give uv (0, 0), (2, 0) and (0, 2), hence clip positions (-1, 1), (3,
// 1) and (-1, -3). The visible square lies inside that triangle, and uv runs from 0 to 1 across
// it.
const char* const DrawTest::ourFullScreenVertexShader = R"(#version 450 core
layout(location = 0) out vec2 uv;
void main()
{
	uv = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
	gl_Position = vec4(uv.x * 2.0 - 1.0, 1.0 - uv.y * 2.0, 0.0, 1.0);
}
)";

const char* const DrawTest::ourSamplingPixelShader = R"(#version 450 core
layout(location = 0) in vec2 uv;
layout(location = 0) out vec4 color;
uniform sampler2D t0_s0;
void main()
{
	color = texture(t0_s0, uv);
}
)";

const char* const DrawTest::ourColorPixelShader = R"(#version 450 core
layout(std140, binding = 0) uniform Colour
{
	layout(offset = 0) vec4 fill;
};
layout(location = 0) out vec4 color;
void main()
{
	color = fill;
}
)";

const char* const DrawTest::ourInterpolatedColorPixelShader = R"(#version 450 core
layout(location = 0) in vec4 color;
layout(location = 0) out vec4 target;
void main() { target = color; }
)";

ComPtr<ID3D11VertexShader> DrawTest::CreateVertexShader(const std::string& aSource)
{
	ComPtr<ID3D11VertexShader> shader;
	// The GLSL text goes in where Direct3D takes bytecode; the length leaves out the terminating
	// zero.
	EXPECT_EQ(myDevice->CreateVertexShader(aSource.data(), aSource.size(), nullptr, shader.GetAddressOf()), S_OK);
	return shader;
}

ComPtr<ID3D11PixelShader> DrawTest::CreatePixelShader(const std::string& aSource)
{
	ComPtr<ID3D11PixelShader> shader;
	EXPECT_EQ(myDevice->CreatePixelShader(aSource.data(), aSource.size(), nullptr, shader.GetAddressOf()), S_OK);
	return shader;
}

ComPtr<ID3D11Buffer> DrawTest::CreateBuffer(UINT aBindFlags, D3D11_USAGE aUsage, const void* aData, UINT aSize)
{
	// CPU write access goes with dynamic usage alone, since Direct3D refuses it for default and
	// immutable buffers.
	const D3D11_BUFFER_DESC description{aSize, aUsage, aBindFlags,
		aUsage == D3D11_USAGE_DYNAMIC ? UINT{D3D11_CPU_ACCESS_WRITE} : 0u, 0, 0};
	const D3D11_SUBRESOURCE_DATA data{aData, 0, 0};
	ComPtr<ID3D11Buffer> buffer;
	// Null data creates the buffer without initial contents, which Direct3D does not allow for
	// immutable usage.
	EXPECT_EQ(myDevice->CreateBuffer(&description, aData != nullptr ? &data : nullptr, buffer.GetAddressOf()), S_OK);
	return buffer;
}

ComPtr<ID3D11Buffer> DrawTest::CreateConstantColor(const std::array<float, 4>& aColor)
{
	return CreateBuffer(D3D11_BIND_CONSTANT_BUFFER, D3D11_USAGE_IMMUTABLE, aColor.data(), sizeof(aColor));
}

ComPtr<ID3D11SamplerState> DrawTest::CreateSampler(D3D11_FILTER aFilter, D3D11_TEXTURE_ADDRESS_MODE anAddress)
{
	const D3D11_SAMPLER_DESC description{aFilter, anAddress, anAddress, anAddress, 0.0f, 16, D3D11_COMPARISON_ALWAYS,
		{0.0f, 0.0f, 0.0f, 0.0f}, 0.0f, D3D11_FLOAT32_MAX};
	ComPtr<ID3D11SamplerState> sampler;
	EXPECT_EQ(myDevice->CreateSamplerState(&description, sampler.GetAddressOf()), S_OK);
	return sampler;
}

ComPtr<ID3D11ShaderResourceView> DrawTest::CreateTextureView(UINT aWidth, UINT aHeight, DXGI_FORMAT aFormat,
	const std::vector<std::uint8_t>& aTexels)
{
	const D3D11_TEXTURE2D_DESC description{aWidth, aHeight, 1, 1, aFormat, {1, 0}, D3D11_USAGE_IMMUTABLE,
		D3D11_BIND_SHADER_RESOURCE, 0, 0};
	// The row pitch is the byte count shared out over the rows: 32 bytes of four-byte texels at
	// height 2 give 16 per row. The height must not be zero.
	const D3D11_SUBRESOURCE_DATA data{aTexels.data(), static_cast<UINT>(aTexels.size() / aHeight), 0};
	ComPtr<ID3D11Texture2D> texture;
	EXPECT_EQ(myDevice->CreateTexture2D(&description, &data, texture.GetAddressOf()), S_OK);
	ComPtr<ID3D11ShaderResourceView> view;
	EXPECT_EQ(myDevice->CreateShaderResourceView(texture.Get(), nullptr, view.GetAddressOf()), S_OK);
	return view;
}

DrawTarget DrawTest::CreateTarget(UINT aWidth, UINT aHeight)
{
	DrawTarget target{CreateTexture(aWidth, aHeight, DXGI_FORMAT_R8G8B8A8_UNORM, D3D11_BIND_RENDER_TARGET), nullptr};
	EXPECT_EQ(myDevice->CreateRenderTargetView(target.texture.Get(), nullptr, target.view.GetAddressOf()), S_OK);
	Bind(target);
	// Transparent black, so a pixel no draw has touched reads back as four zeros.
	Clear(target.view.Get(), {0, 0, 0, 0});
	myContext->IASetPrimitiveTopology(D3D11_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
	return target;
}

void DrawTest::Bind(const DrawTarget& aTarget, ID3D11DepthStencilView* aDepth)
{
	D3D11_TEXTURE2D_DESC description{};
	aTarget.texture->GetDesc(&description);
	ID3D11RenderTargetView* const views[] = {aTarget.view.Get()};
	myContext->OMSetRenderTargets(1, views, aDepth);
	// The viewport takes its size from the texture itself, so it fits targets of other sizes than
	// the default.
	const D3D11_VIEWPORT viewport{0.0f, 0.0f, float(description.Width), float(description.Height), 0.0f, 1.0f};
	myContext->RSSetViewports(1, &viewport);
}

Platform::Pixels DrawTest::Read(const DrawTarget& aTarget)
{
	return Platform::ReadPixels(myContext.Get(), aTarget.texture.Get());
}

void DrawTest::DrawFullScreen(ID3D11PixelShader* aPixelShader)
{
	const ComPtr<ID3D11VertexShader> vertexShader = CreateVertexShader(ourFullScreenVertexShader);
	// Positions come from the vertex index alone, so no layout or vertex buffer is needed.
	myContext->IASetInputLayout(nullptr);
	myContext->VSSetShader(vertexShader.Get(), nullptr, 0);
	myContext->PSSetShader(aPixelShader, nullptr, 0);
	myContext->Draw(3, 0);
}

void DrawTest::DrawFullScreen(const std::array<float, 4>& aColor)
{
	const ComPtr<ID3D11Buffer> color = CreateConstantColor(aColor);
	ID3D11Buffer* const buffers[] = {color.Get()};
	myContext->PSSetConstantBuffers(0, 1, buffers);
	// The temporary shader lives until the call returns, after the draw has been issued.
	DrawFullScreen(CreatePixelShader(ourColorPixelShader).Get());
}
