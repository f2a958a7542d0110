/*
 * Covers the creation of the device and swap chain: what a successful call sets up, and how a
 * wrong request is turned down. After success the tests compare descriptions and read the OpenGL
 * state that stands for Direct3D's defaults. After a failure they expect null out pointers and a
 * message on stderr that names the reason. The case without OpenGL 4.5 runs in a child process,
 * because it changes the environment before any graphics start up.
 */
#include "GraphicsTestFixture.h"

#include "Platform/Window/WinUser.h"

#include <epoxy/gl.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace
{
	GLint GetInteger(GLenum aName)
	{
		GLint value = 0;
		glGetIntegerv(aName, &value);
		return value;
	}

	GLboolean GetBoolean(GLenum aName)
	{
		GLboolean value = GL_FALSE;
		glGetBooleanv(aName, &value);
		return value;
	}

	// Reads the state of the current OpenGL context, so a device must exist when this is called.
	// Direct3D's defaults differ from OpenGL's own: depth testing and back-face culling start
	// enabled, and clockwise triangles face front.
	void ExpectDirect3DDefaults()
	{
		EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
		EXPECT_EQ(GetInteger(GL_DEPTH_FUNC), GL_LESS);
		EXPECT_EQ(GetBoolean(GL_DEPTH_WRITEMASK), GL_TRUE);
		EXPECT_FALSE(glIsEnabled(GL_STENCIL_TEST));
		EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
		EXPECT_EQ(GetInteger(GL_CULL_FACE_MODE), GL_BACK);
		EXPECT_EQ(GetInteger(GL_FRONT_FACE), GL_CW);
		EXPECT_FALSE(glIsEnabled(GL_BLEND));
		EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
	}

	// Runs in a fresh process of its own, whose renderer offers less than OpenGL 4.5.
	[[noreturn]] void CreateDeviceWithoutOpenGl45()
	{
		// Has to be set before the window and the device are created, since Mesa reads it when it
		// makes a context. The final 1 replaces an existing value, while the 0 in the next call
		// keeps a video driver that is already chosen.
		setenv("MESA_GL_VERSION_OVERRIDE", "3.3", 1);
		setenv("SDL_VIDEODRIVER", "offscreen", 0);
		const HWND window = CreateGraphicsTestWindow(64, 64);
		const DXGI_SWAP_CHAIN_DESC description = EngineSwapChainDescription(window);
		ComPtr<IDXGISwapChain> swapChain;
		ComPtr<ID3D11Device> device;
		ComPtr<ID3D11DeviceContext> context;
		const HRESULT result = D3D11CreateDeviceAndSwapChain(nullptr, D3D_DRIVER_TYPE_HARDWARE, nullptr, 0, nullptr, 0,
			D3D11_SDK_VERSION, &description, swapChain.GetAddressOf(), device.GetAddressOf(), nullptr, context.GetAddressOf());
		// The window must exist, so that the failure comes from creating the device and not from a
		// missing window.
		const bool clean = window != nullptr && FAILED(result) && swapChain == nullptr && device == nullptr && context == nullptr;
		// The exit code carries the verdict to the parent process, which expects 0. std::exit does
		// not return, as the noreturn attribute promises.
		std::exit(clean ? 0 : 1);
	}
}

TEST_F(GraphicsTest, CreatesTheSwapChainOnTheWholeWindowWithAnSrgbBuffer)
{
	EXPECT_EQ(myDevice->GetFeatureLevel(), D3D_FEATURE_LEVEL_11_0);
	DXGI_SWAP_CHAIN_DESC description{};
	ASSERT_EQ(mySwapChain->GetDesc(&description), S_OK);
	EXPECT_EQ(description.BufferDesc.Width, ourWidth);
	EXPECT_EQ(description.BufferDesc.Height, ourHeight);
	EXPECT_EQ(description.BufferDesc.Format, DXGI_FORMAT_R8G8B8A8_UNORM_SRGB);
	EXPECT_EQ(description.OutputWindow, myWindow);

	ComPtr<ID3D11Texture2D> buffer;
	ASSERT_EQ(mySwapChain->GetBuffer(0, __uuidof(ID3D11Texture2D), reinterpret_cast<void**>(buffer.GetAddressOf())), S_OK);
	D3D11_TEXTURE2D_DESC bufferDescription{};
	buffer->GetDesc(&bufferDescription);
	EXPECT_EQ(bufferDescription.Width, ourWidth);
	EXPECT_EQ(bufferDescription.Height, ourHeight);
	EXPECT_EQ(bufferDescription.Format, DXGI_FORMAT_R8G8B8A8_UNORM_SRGB);
	// The braces turn the enumerator into a UINT, the type of BindFlags, for the comparison.
	EXPECT_EQ(bufferDescription.BindFlags, UINT{D3D11_BIND_RENDER_TARGET});

	ComPtr<ID3D11Texture2D> second;
	// Only buffer 0 can be fetched. Index 1 is refused and leaves the pointer null.
	EXPECT_EQ(mySwapChain->GetBuffer(1, __uuidof(ID3D11Texture2D), reinterpret_cast<void**>(second.GetAddressOf())),
		DXGI_ERROR_INVALID_CALL);
	EXPECT_EQ(second, nullptr);
}

TEST_F(GraphicsTest, HasNoInformationQueueWithoutADebugLayer)
{
	ComPtr<ID3D11InfoQueue> queue;
	EXPECT_EQ(myDevice.As(&queue), E_NOINTERFACE);
	EXPECT_EQ(queue, nullptr);
}

TEST_F(GraphicsTest, FollowsDirect3DConventionsAndDefaults)
{
	myContext->Flush();
	EXPECT_EQ(GetInteger(GL_CLIP_ORIGIN), GL_UPPER_LEFT);
	// Depth runs from 0 to 1 in Direct3D clip space, where OpenGL starts out with -1 to 1.
	EXPECT_EQ(GetInteger(GL_CLIP_DEPTH_MODE), GL_ZERO_TO_ONE);
	EXPECT_TRUE(glIsEnabled(GL_FRAMEBUFFER_SRGB));
	ExpectDirect3DDefaults();

	// The engine's read-only state leaves the stencil fields zero, which counts only with stencil on.
	D3D11_DEPTH_STENCIL_DESC description{};
	description.DepthEnable = TRUE;
	description.DepthWriteMask = D3D11_DEPTH_WRITE_MASK_ZERO;
	description.DepthFunc = D3D11_COMPARISON_LESS;
	ComPtr<ID3D11DepthStencilState> readOnly;
	ASSERT_EQ(myDevice->CreateDepthStencilState(&description, readOnly.GetAddressOf()), S_OK);
	myContext->OMSetDepthStencilState(readOnly.Get(), 0);
	EXPECT_EQ(GetBoolean(GL_DEPTH_WRITEMASK), GL_FALSE);
	// A null state object stands for Direct3D's default state, so depth writes must come back on.
	myContext->OMSetDepthStencilState(nullptr, 0);
	ExpectDirect3DDefaults();

	myContext->OMSetDepthStencilState(readOnly.Get(), 0);
	// Blending and the scissor test are switched on directly in OpenGL, behind the context's back.
	// ClearState must still reset them, not just the state that was set through the context.
	glEnable(GL_BLEND);
	glEnable(GL_SCISSOR_TEST);
	myContext->ClearState();
	ExpectDirect3DDefaults();
	EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

TEST(DeviceCreationTest, FailsCleanlyWithAClearMessageWhenAskedWrongly)
{
	const HWND window = CreateGraphicsTestWindow(64, 64);
	// Gives a handle that is not null but no longer names a window. The other window stays alive
	// for the remaining cases.
	const HWND destroyed = CreateGraphicsTestWindow(64, 64);
	ASSERT_TRUE(DestroyWindow(destroyed));
	ComPtr<IDXGIFactory> factory;
	ASSERT_EQ(CreateDXGIFactory(__uuidof(IDXGIFactory), reinterpret_cast<void**>(factory.GetAddressOf())), S_OK);
	ComPtr<IDXGIAdapter> adapter;
	ASSERT_EQ(factory->EnumAdapters(0, adapter.GetAddressOf()), S_OK);
	// The device offers feature level 11_0, so a list with only 11_1 leaves nothing to pick.
	const D3D_FEATURE_LEVEL onlyNewer[] = {D3D_FEATURE_LEVEL_11_1};

	struct Case
	{
		const char* name;
		// Applied to a fresh, valid description in each round, so one case's change cannot affect
		// the next.
		std::function<void(DXGI_SWAP_CHAIN_DESC&)> changeDescription;
		// Borrowed: the ComPtr declared above keeps the adapter alive for as long as the cases are
		// used.
		IDXGIAdapter* adapter;
		D3D_DRIVER_TYPE driverType;
		UINT sdkVersion;
		const D3D_FEATURE_LEVEL* featureLevels;
		const char* message;
	};
	const auto unchanged = [](DXGI_SWAP_CHAIN_DESC&) {};
	// Each case gets one thing wrong. A given adapter needs D3D_DRIVER_TYPE_UNKNOWN, and no
	// adapter needs a real driver type, so the two driver type cases break this rule from both
	// sides.
	const Case cases[] = {
		{"no window", [](DXGI_SWAP_CHAIN_DESC& aDescription) { aDescription.OutputWindow = nullptr; }, nullptr,
			D3D_DRIVER_TYPE_HARDWARE, D3D11_SDK_VERSION, nullptr, "no window"},
		{"destroyed window", [destroyed](DXGI_SWAP_CHAIN_DESC& aDescription) { aDescription.OutputWindow = destroyed; },
			nullptr, D3D_DRIVER_TYPE_HARDWARE, D3D11_SDK_VERSION, nullptr, "no window"},
		{"adapter with a driver type", unchanged, adapter.Get(), D3D_DRIVER_TYPE_HARDWARE, D3D11_SDK_VERSION, nullptr,
			"driver type"},
		{"no adapter and no driver type", unchanged, nullptr, D3D_DRIVER_TYPE_UNKNOWN, D3D11_SDK_VERSION, nullptr,
			"driver type"},
		{"other SDK version", unchanged, adapter.Get(), D3D_DRIVER_TYPE_UNKNOWN, 0, nullptr, "SDK version"},
		{"feature level not offered", unchanged, nullptr, D3D_DRIVER_TYPE_HARDWARE, D3D11_SDK_VERSION, onlyNewer,
			"feature level"},
		{"buffer format not for display",
			[](DXGI_SWAP_CHAIN_DESC& aDescription) { aDescription.BufferDesc.Format = DXGI_FORMAT_R32_FLOAT; }, nullptr,
			D3D_DRIVER_TYPE_HARDWARE, D3D11_SDK_VERSION, nullptr, "swap chain"},
	};
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.name);
		DXGI_SWAP_CHAIN_DESC description = EngineSwapChainDescription(window);
		testCase.changeDescription(description);
		ComPtr<IDXGISwapChain> swapChain;
		ComPtr<ID3D11Device> device;
		ComPtr<ID3D11DeviceContext> context;
		// Capturing starts right before the call and stops right after it, so the text checked
		// below comes from that call alone.
		testing::internal::CaptureStderr();
		const HRESULT result = D3D11CreateDeviceAndSwapChain(testCase.adapter, testCase.driverType, nullptr, 0,
			testCase.featureLevels, testCase.featureLevels != nullptr ? 1 : 0, testCase.sdkVersion, &description,
			swapChain.GetAddressOf(), device.GetAddressOf(), nullptr, context.GetAddressOf());
		const std::string message = testing::internal::GetCapturedStderr();
		EXPECT_TRUE(FAILED(result));
		EXPECT_EQ(swapChain, nullptr);
		EXPECT_EQ(device, nullptr);
		EXPECT_EQ(context, nullptr);
		// The general prefix and the case's own reason must both appear, so a failure for a
		// different reason does not pass.
		EXPECT_NE(message.find("Cannot create the Direct3D device"), std::string::npos) << message;
		EXPECT_NE(message.find(testCase.message), std::string::npos) << message;
	}
	DestroyWindow(window);
}

TEST(DeviceCreationTest, CreatesOnTheChosenAdapterWithTheFeatureLevelAskedFor)
{
	const HWND window = CreateGraphicsTestWindow(64, 48);
	ComPtr<IDXGIFactory> factory;
	ASSERT_EQ(CreateDXGIFactory(__uuidof(IDXGIFactory), reinterpret_cast<void**>(factory.GetAddressOf())), S_OK);
	ComPtr<IDXGIAdapter> adapter;
	ASSERT_EQ(factory->EnumAdapters(0, adapter.GetAddressOf()), S_OK);
	// Levels are listed in order of preference. 11_1 is not offered, so the second entry is
	// granted, and the level returned is 10_1 even though the device can do 11_0.
	const D3D_FEATURE_LEVEL levels[] = {D3D_FEATURE_LEVEL_11_1, D3D_FEATURE_LEVEL_10_1};
	const DXGI_SWAP_CHAIN_DESC description = EngineSwapChainDescription(window);
	ComPtr<IDXGISwapChain> swapChain;
	ComPtr<ID3D11Device> device;
	D3D_FEATURE_LEVEL level{};
	// An adapter is given, so the driver type must be unknown. The context's out pointer is null
	// because this test does not need it.
	ASSERT_EQ(D3D11CreateDeviceAndSwapChain(adapter.Get(), D3D_DRIVER_TYPE_UNKNOWN, nullptr, 0, levels, 2, D3D11_SDK_VERSION,
				  &description, swapChain.GetAddressOf(), device.GetAddressOf(), &level, nullptr),
		S_OK);
	EXPECT_EQ(level, D3D_FEATURE_LEVEL_10_1);

	// The machine's adapter is named after the renderer the device draws with.
	DXGI_ADAPTER_DESC adapterDescription{};
	ASSERT_EQ(adapter->GetDesc(&adapterDescription), S_OK);
	// glGetString needs a current context, so this has to run while the device exists.
	const std::string renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
	// Widens the name character by character, which is correct for ASCII text.
	EXPECT_EQ(std::wstring(adapterDescription.Description), std::wstring(renderer.begin(), renderer.end()));
	// The swap chain and the device go before the window they were created on.
	swapChain.Reset();
	device.Reset();
	DestroyWindow(window);
}

TEST(DeviceCreationDeathTest, FailsCleanlyWithAClearMessageWithoutOpenGl45)
{
	// The threadsafe style starts the test program again for the child instead of only forking, so
	// no OpenGL state from earlier tests is carried into it.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	// Passes only if the child exits with 0, meaning a refused device and null pointers, and its
	// stderr also matches this text.
	EXPECT_EXIT(CreateDeviceWithoutOpenGl45(), testing::ExitedWithCode(0),
		"Cannot create the Direct3D device: OpenGL 4.5 core is not available");
}
