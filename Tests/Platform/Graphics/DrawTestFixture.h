#pragma once

#include "GraphicsTestFixture.h"

#include <string>
#include <vector>

// A 64 by 64 R8G8B8A8_UNORM target: what a shader writes is what reads back, without sRGB encoding.
struct DrawTarget
{
	ComPtr<ID3D11Texture2D> texture;
	ComPtr<ID3D11RenderTargetView> view;
};

// Drawing through the device's own pipeline: shaders from GLSL, buffers, states.
class DrawTest : public GraphicsTest
{
public:
	static constexpr UINT ourTargetSize = 64;

	// A triangle over the whole viewport with the texture coordinate uv at location 0, (0, 0) at
	// the top left, as Direct3D's full-screen passes make it from the vertex index.
	static const char* const ourFullScreenVertexShader;
	// Writes the texture of slot t0 sampled with the sampler of slot s0.
	static const char* const ourSamplingPixelShader;
	// Writes the colour of a block at b0.
	static const char* const ourColorPixelShader;
	// Writes the colour the vertex shader passes at location 0.
	static const char* const ourInterpolatedColorPixelShader;

protected:

	ComPtr<ID3D11VertexShader> CreateVertexShader(const std::string& aSource);
	ComPtr<ID3D11PixelShader> CreatePixelShader(const std::string& aSource);
	ComPtr<ID3D11Buffer> CreateBuffer(UINT aBindFlags, D3D11_USAGE aUsage, const void* aData, UINT aSize);
	ComPtr<ID3D11Buffer> CreateConstantColor(const std::array<float, 4>& aColor);
	ComPtr<ID3D11SamplerState> CreateSampler(D3D11_FILTER aFilter, D3D11_TEXTURE_ADDRESS_MODE anAddress);
	// A texture with one level of initial texels, rows tightly packed, and its view.
	ComPtr<ID3D11ShaderResourceView> CreateTextureView(UINT aWidth, UINT aHeight, DXGI_FORMAT aFormat,
		const std::vector<std::uint8_t>& aTexels);

	// Makes the target current, with its viewport, no depth and the triangle-list topology.
	DrawTarget CreateTarget(UINT aWidth = ourTargetSize, UINT aHeight = ourTargetSize);
	void Bind(const DrawTarget& aTarget, ID3D11DepthStencilView* aDepth = nullptr);
	Platform::Pixels Read(const DrawTarget& aTarget);

	// Full-screen triangle with the given pixel shader.
	void DrawFullScreen(ID3D11PixelShader* aPixelShader);
	// Full-screen triangle in the colour given, through ourColorPixelShader.
	void DrawFullScreen(const std::array<float, 4>& aColor);
};
