/*
 * Sets up and tears down a window with a Direct3D 11 device, and supplies the helpers that tests
 * use to make textures and views, clear them and compare pixels. SetUp creates the window first
 * because the swap chain description needs its handle; TearDown releases the context, device and
 * swap chain before it destroys that window. The comparison helpers work on a picture already read
 * back and return an assertion result that names the first pixel that differs. RawDraw goes round
 * the Direct3D interfaces and issues its own OpenGL draw, so it needs a current GL context from
 * construction to destruction.
 */
#include "GraphicsTestFixture.h"

#include "Platform/Window/SdlWindow.h"
#include "Platform/Window/WinUser.h"

#include <epoxy/gl.h>

#include <cstdlib>

namespace
{
	constexpr const wchar_t* ourClassName = L"GraphicsTestWindow";

	LRESULT IgnoreMessages(HWND aWindow, UINT aMessage, WPARAM aWParam, LPARAM anLParam)
	{
		return DefWindowProcW(aWindow, aMessage, aWParam, anLParam);
	}

	// Returns the shader's name even when compiling fails; the failure is recorded as a test
	// failure. The caller deletes the shader.
	unsigned CompileShader(GLenum aStage, const char* aSource)
	{
		const GLuint shader = glCreateShader(aStage);
		glShaderSource(shader, 1, &aSource, nullptr);
		glCompileShader(shader);
		GLint compiled = GL_FALSE;
		glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
		EXPECT_EQ(compiled, GL_TRUE);
		return shader;
	}
}

HWND CreateGraphicsTestWindow(int aWidth, int aHeight)
{
	// The video layer is started before any window is asked for.
	EXPECT_TRUE(Platform::InitVideo());
	WNDCLASSEXW description{};
	description.cbSize = sizeof(WNDCLASSEXW);
	description.lpfnWndProc = &IgnoreMessages;
	description.lpszClassName = ourClassName;
	RegisterClassExW(&description); // the first window registers it, later ones reuse it
	return CreateWindowExW(0, ourClassName, L"Graphics test", WS_POPUP, 0, 0, aWidth, aHeight, nullptr, nullptr, nullptr,
		nullptr);
}

DXGI_SWAP_CHAIN_DESC EngineSwapChainDescription(HWND aWindow)
{
	DXGI_SWAP_CHAIN_DESC description{};
	description.BufferDesc.Format = DXGI_FORMAT_R8G8B8A8_UNORM_SRGB;
	description.SampleDesc.Count = 1;
	description.BufferUsage = DXGI_USAGE_RENDER_TARGET_OUTPUT;
	description.BufferCount = 1;
	description.OutputWindow = aWindow;
	description.Windowed = TRUE;
	description.SwapEffect = DXGI_SWAP_EFFECT_DISCARD;
	return description;
}

Rgba PixelAt(const Platform::Pixels& aPixels, UINT anX, UINT aY)
{
	// Four bytes per pixel, rows without padding: pixel (3, 2) of a picture 64 wide starts at (2 *
	// 64 + 3) * 4 = 524. Widening aY first keeps the product from overflowing 32 bits. The
	// coordinates are not checked, so they must lie inside the picture.
	const std::size_t offset = (std::size_t{aY} * aPixels.width + anX) * 4;
	return {aPixels.rgba[offset], aPixels.rgba[offset + 1], aPixels.rgba[offset + 2], aPixels.rgba[offset + 3]};
}

testing::AssertionResult AllPixelsNear(const Platform::Pixels& aPixels, const Rgba& aColor, int aTolerance)
{
	// Without this check an empty picture of size zero would pass, since the loops below would
	// compare nothing.
	if (aPixels.rgba.empty())
	{
		return testing::AssertionFailure() << "the picture is empty";
	}
	return RectangleNear(aPixels, 0, 0, aPixels.width, aPixels.height, aColor, aTolerance);
}

testing::AssertionResult RectangleNear(const Platform::Pixels& aPixels, UINT aLeft, UINT aTop, UINT aRight, UINT aBottom,
	const Rgba& aColor, int aTolerance)
{
	// A rectangle whose right or bottom edge does not exceed its left or top holds no pixels and
	// succeeds.
	for (UINT y = aTop; y < aBottom; ++y)
	{
		for (UINT x = aLeft; x < aRight; ++x)
		{
			const Rgba pixel = PixelAt(aPixels, x, y);
			for (std::size_t channel = 0; channel < 4; ++channel)
			{
				// The bytes are widened to int so that the difference can be negative; a
				// difference equal to the tolerance still passes.
				if (std::abs(int{pixel[channel]} - int{aColor[channel]}) > aTolerance)
				{
					return testing::AssertionFailure()
						<< "pixel (" << x << ", " << y << ") is (" << int{pixel[0]} << ", " << int{pixel[1]} << ", "
						<< int{pixel[2]} << ", " << int{pixel[3]} << "), expected (" << int{aColor[0]} << ", "
						<< int{aColor[1]} << ", " << int{aColor[2]} << ", " << int{aColor[3]} << ")";
				}
			}
		}
	}
	return testing::AssertionSuccess();
}

void GraphicsTest::SetUp()
{
	myWindow = CreateGraphicsTestWindow(ourWidth, ourHeight);
	// A fatal failure here ends SetUp and skips the test body, but googletest still calls
	// TearDown.
	ASSERT_NE(myWindow, nullptr);
	const DXGI_SWAP_CHAIN_DESC description = EngineSwapChainDescription(myWindow);
	ASSERT_EQ(D3D11CreateDeviceAndSwapChain(nullptr, D3D_DRIVER_TYPE_HARDWARE, nullptr, 0, nullptr, 0, D3D11_SDK_VERSION,
				  &description, mySwapChain.GetAddressOf(), myDevice.GetAddressOf(), nullptr, myContext.GetAddressOf()),
		S_OK);
}

void GraphicsTest::TearDown()
{
	myContext.Reset();
	myDevice.Reset();
	mySwapChain.Reset();
	// The handle is still null when window creation failed.
	if (myWindow != nullptr)
	{
		DestroyWindow(myWindow);
	}
}

ComPtr<ID3D11Texture2D> GraphicsTest::CreateTexture(UINT aWidth, UINT aHeight, DXGI_FORMAT aFormat, UINT aBindFlags)
{
	const D3D11_TEXTURE2D_DESC description{aWidth, aHeight, 1, 1, aFormat, {1, 0}, D3D11_USAGE_DEFAULT, aBindFlags, 0, 0};
	ComPtr<ID3D11Texture2D> texture;
	EXPECT_EQ(myDevice->CreateTexture2D(&description, nullptr, texture.GetAddressOf()), S_OK);
	return texture;
}

ComPtr<ID3D11RenderTargetView> GraphicsTest::CreateBackBufferView()
{
	ComPtr<ID3D11Texture2D> buffer;
	EXPECT_EQ(mySwapChain->GetBuffer(0, __uuidof(ID3D11Texture2D), reinterpret_cast<void**>(buffer.GetAddressOf())), S_OK);
	ComPtr<ID3D11RenderTargetView> view;
	EXPECT_EQ(myDevice->CreateRenderTargetView(buffer.Get(), nullptr, view.GetAddressOf()), S_OK);
	return view;
}

ComPtr<ID3D11DepthStencilView> GraphicsTest::CreateDepthBufferView(UINT aWidth, UINT aHeight)
{
	const ComPtr<ID3D11Texture2D> texture =
		CreateTexture(aWidth, aHeight, DXGI_FORMAT_R32_TYPELESS, D3D11_BIND_DEPTH_STENCIL | D3D11_BIND_SHADER_RESOURCE);
	// The texture is typeless, so the view cannot take its format from it and must state one.
	D3D11_DEPTH_STENCIL_VIEW_DESC description{};
	description.Format = DXGI_FORMAT_D32_FLOAT;
	description.ViewDimension = D3D11_DSV_DIMENSION_TEXTURE2D;
	ComPtr<ID3D11DepthStencilView> view;
	EXPECT_EQ(myDevice->CreateDepthStencilView(texture.Get(), &description, view.GetAddressOf()), S_OK);
	return view;
}

void GraphicsTest::Clear(ID3D11RenderTargetView* aView, const Rgba& aLinearColor)
{
	// Maps bytes to the 0 to 1 range: 255 becomes 1.0 and 51 becomes 0.2.
	const FLOAT color[4] = {aLinearColor[0] / 255.0f, aLinearColor[1] / 255.0f, aLinearColor[2] / 255.0f,
		aLinearColor[3] / 255.0f};
	myContext->ClearRenderTargetView(aView, color);
}

RawDraw::RawDraw()
{
	const GLuint vertexShader = CompileShader(GL_VERTEX_SHADER, R"(#version 450 core
		uniform float depth;
		void main()
		{
			const vec2 corners[3] = vec2[](vec2(-1.0, -1.0), vec2(-1.0, 3.0), vec2(3.0, -1.0));
			gl_Position = vec4(corners[gl_VertexID], depth, 1.0);
		})");
	const GLuint fragmentShader = CompileShader(GL_FRAGMENT_SHADER, R"(#version 450 core
		uniform vec4 color;
		layout(location = 0) out vec4 first;
		layout(location = 1) out vec4 second;
		void main()
		{
			first = color;
			second = color;
		})");
	myProgram = glCreateProgram();
	glAttachShader(myProgram, vertexShader);
	glAttachShader(myProgram, fragmentShader);
	glLinkProgram(myProgram);
	// Attached shaders are only marked here; GL frees them once the program that holds them is
	// deleted.
	glDeleteShader(vertexShader);
	glDeleteShader(fragmentShader);
	// The corners come from the shader, but a core profile draw still needs a vertex array object
	// bound.
	glCreateVertexArrays(1, &myVertexArray);
}

RawDraw::~RawDraw()
{
	glDeleteVertexArrays(1, &myVertexArray);
	glDeleteProgram(myProgram);
}

void RawDraw::FullViewport(float aDepth, const std::array<float, 4>& aColor) const
{
	// glUniform calls act on the program in use, so it must be selected before the uniforms are
	// set.
	glUseProgram(myProgram);
	glUniform1f(glGetUniformLocation(myProgram, "depth"), aDepth);
	glUniform4fv(glGetUniformLocation(myProgram, "color"), 1, aColor.data());
	glBindVertexArray(myVertexArray);
	glDrawArrays(GL_TRIANGLES, 0, 3);
	// Leaves no vertex array and no program bound, whatever was bound before the call.
	glBindVertexArray(0);
	glUseProgram(0);
}
