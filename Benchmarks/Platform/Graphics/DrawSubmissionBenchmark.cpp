/*
 * Measures the processor cost of feeding sprite instances through the D3D11 interface, first as
 * bare buffer updates and then as whole batches with draws. Each benchmark builds its own device
 * on a hidden window, gives up with an error if that failed, and prepares its data and pipeline
 * state before the timed loop. Both use the same dynamic buffer size, so the first figure shows
 * how much of the second goes into moving instance data.
 */
#include <benchmark/benchmark.h>

#include "Platform/Graphics/ComPtr.h"
#include "Platform/Graphics/D3D11.h"
#include "Platform/Window/SdlWindow.h"
#include "Platform/Window/WinUser.h"

#include <epoxy/gl.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using Microsoft::WRL::ComPtr;

namespace
{
	// The buffer size, the vertex stride and the spacing of the instance data in memory all derive
	// from this, so they change together. One batch is 112 * 1024 = 114,688 bytes.
	constexpr UINT InstanceBytes = 112;
	constexpr UINT BatchSize = 1024;
	constexpr UINT BatchesPerFrame = 10;

	// A window class needs a procedure; leaving every message to the default one keeps window
	// handling out of the measurement.
	LRESULT IgnoreMessages(HWND aWindow, UINT aMessage, WPARAM aWParam, LPARAM anLParam)
	{
		return DefWindowProcW(aWindow, aMessage, aWParam, anLParam);
	}

	// The device on a hidden 1280 by 720 window of the software renderer.
	class BenchmarkDevice
	{
	public:
		BenchmarkDevice()
		{
			// The final 0 keeps a driver already set in the environment, so a run can choose
			// another. It has to be set before InitVideo, which starts the video system.
			setenv("SDL_VIDEODRIVER", "offscreen", 0);
			Platform::InitVideo();
			WNDCLASSEXW windowClass{};
			windowClass.cbSize = sizeof(WNDCLASSEXW);
			windowClass.lpfnWndProc = &IgnoreMessages;
			windowClass.lpszClassName = L"DrawSubmissionBenchmark";
			RegisterClassExW(&windowClass);
			myWindow = CreateWindowExW(0, windowClass.lpszClassName, L"Benchmark", WS_POPUP, 0, 0, 1280, 720, nullptr, nullptr,
				nullptr, nullptr);
			DXGI_SWAP_CHAIN_DESC description{};
			description.BufferDesc.Format = DXGI_FORMAT_R8G8B8A8_UNORM_SRGB;
			description.SampleDesc.Count = 1;
			description.BufferUsage = DXGI_USAGE_RENDER_TARGET_OUTPUT;
			description.BufferCount = 1;
			description.OutputWindow = myWindow;
			description.Windowed = TRUE;
			// A failure is only recorded here, since a constructor has no result to return;
			// callers ask IsReady before touching the device or context.
			myIsReady = SUCCEEDED(D3D11CreateDeviceAndSwapChain(nullptr, D3D_DRIVER_TYPE_HARDWARE, nullptr, 0, nullptr, 0,
				D3D11_SDK_VERSION, &description, mySwapChain.GetAddressOf(), myDevice.GetAddressOf(), nullptr,
				myContext.GetAddressOf()));
		}

		// The swap chain presents into the window, so the graphics objects are released explicitly
		// before the window goes. Left to the members' own destructors, they would be released
		// after DestroyWindow.
		~BenchmarkDevice()
		{
			myContext.Reset();
			myDevice.Reset();
			mySwapChain.Reset();
			DestroyWindow(myWindow);
		}

		BenchmarkDevice(const BenchmarkDevice&) = delete;
		BenchmarkDevice& operator=(const BenchmarkDevice&) = delete;

		bool IsReady() const { return myIsReady; }
		// Dereferences the pointer unchecked, as Context does, so both need IsReady to have
		// returned true.
		ID3D11Device& Device() const { return *myDevice.Get(); }
		ID3D11DeviceContext& Context() const { return *myContext.Get(); }

		ComPtr<ID3D11Buffer> CreateInstanceBuffer() const
		{
			// Dynamic usage with processor write access is what permits the write-discard maps in
			// both benchmarks.
			const D3D11_BUFFER_DESC description{
				InstanceBytes * BatchSize, D3D11_USAGE_DYNAMIC, D3D11_BIND_VERTEX_BUFFER, D3D11_CPU_ACCESS_WRITE, 0, 0};
			ComPtr<ID3D11Buffer> buffer;
			myDevice->CreateBuffer(&description, nullptr, buffer.GetAddressOf());
			return buffer;
		}

	private:
		HWND myWindow = nullptr;
		ComPtr<IDXGISwapChain> mySwapChain;
		ComPtr<ID3D11Device> myDevice;
		ComPtr<ID3D11DeviceContext> myContext;
		bool myIsReady = false;
	};

	// The layer's share of a sprite batch's buffer: write-discard map, 1024 instances, unmap.
	void MapWriteUnmapInstanceBuffer(benchmark::State& aState)
	{
		// Declared first so that it is destroyed last, after the buffer made from it.
		const BenchmarkDevice device;
		if (!device.IsReady())
		{
			aState.SkipWithError("no device");
			return;
		}
		const ComPtr<ID3D11Buffer> buffer = device.CreateInstanceBuffer();
		std::vector<std::uint8_t> instances(InstanceBytes * BatchSize, 7);
		for (auto _ : aState)
		{
			D3D11_MAPPED_SUBRESOURCE mapped{};
			// Discarding leaves the old contents undefined, so the copy below refills the whole
			// buffer on every pass.
			device.Context().Map(buffer.Get(), 0, D3D11_MAP_WRITE_DISCARD, 0, &mapped);
			std::memcpy(mapped.pData, instances.data(), instances.size());
			device.Context().Unmap(buffer.Get(), 0);
		}
		aState.SetBytesProcessed(static_cast<int64_t>(aState.iterations() * instances.size()));
	}

	// Ten instanced draws of 1024 quads, each after its buffer was rewritten: what submitting
	// 10,000 sprites asks of the layer and the renderer, whose vertex stage runs in the draw call.
	void SubmitTenBatchesOfQuads(benchmark::State& aState)
	{
		const BenchmarkDevice device;
		if (!device.IsReady())
		{
			aState.SkipWithError("no device");
			return;
		}
		const std::string vertexSource = R"(#version 450 core
in vec4 TEXCOORD1;
layout(location = 0) out vec4 color;
void main()
{
	vec2 corner = vec2(gl_VertexID & 1, (gl_VertexID >> 1) & 1);
	color = vec4(1.0);
	gl_Position = vec4(TEXCOORD1.xy + corner * 0.01, 0.5, 1.0);
}
)";
		const std::string pixelSource = R"(#version 450 core
layout(location = 0) in vec4 color;
layout(location = 0) out vec4 target;
void main() { target = color; }
)";
		ComPtr<ID3D11VertexShader> vertexShader;
		ComPtr<ID3D11PixelShader> pixelShader;
		ComPtr<ID3D11InputLayout> layout;
		// Semantic TEXCOORD with index 1 matches the shader's TEXCOORD1 input. It reads 16 bytes
		// from the start of each 112-byte instance in slot 1, the slot bound below, and advances
		// once per instance.
		const D3D11_INPUT_ELEMENT_DESC element{"TEXCOORD", 1, DXGI_FORMAT_R32G32B32A32_FLOAT, 1, 0, D3D11_INPUT_PER_INSTANCE_DATA, 1};
		device.Device().CreateVertexShader(vertexSource.data(), vertexSource.size(), nullptr, vertexShader.GetAddressOf());
		device.Device().CreatePixelShader(pixelSource.data(), pixelSource.size(), nullptr, pixelShader.GetAddressOf());
		device.Device().CreateInputLayout(&element, 1, vertexSource.data(), vertexSource.size(), layout.GetAddressOf());
		const ComPtr<ID3D11Buffer> buffer = device.CreateInstanceBuffer();
		ID3D11DeviceContext& context = device.Context();
		context.IASetInputLayout(layout.Get());
		// The shader takes the corner from the low two bits of gl_VertexID, so vertices 0 to 3
		// give (0,0), (1,0), (0,1) and (1,1), the order a strip needs to form a quad from four
		// vertices.
		context.IASetPrimitiveTopology(D3D11_PRIMITIVE_TOPOLOGY_TRIANGLESTRIP);
		const UINT stride = InstanceBytes;
		const UINT offset = 0;
		context.IASetVertexBuffers(1, 1, buffer.GetAddressOf(), &stride, &offset);
		context.VSSetShader(vertexShader.Get(), nullptr, 0);
		context.PSSetShader(pixelShader.Get(), nullptr, 0);
		std::vector<float> instances(InstanceBytes / sizeof(float) * BatchSize);
		// Lays the quads out in 64 columns and 16 rows over clip space, writing only x and y of
		// each 28-float instance. Index 130 is column 2, row 2: x = 2 / 32 - 1 = -0.9375 and y = 2
		// / 8 - 1 = -0.75.
		for (UINT index = 0; index < BatchSize; ++index)
		{
			instances[index * InstanceBytes / sizeof(float)] = static_cast<float>(index % 64) / 32.0f - 1.0f;
			instances[index * InstanceBytes / sizeof(float) + 1] = static_cast<float>(index / 64) / 8.0f - 1.0f;
		}
		for (auto _ : aState)
		{
			for (UINT batch = 0; batch < BatchesPerFrame; ++batch)
			{
				D3D11_MAPPED_SUBRESOURCE mapped{};
				context.Map(buffer.Get(), 0, D3D11_MAP_WRITE_DISCARD, 0, &mapped);
				std::memcpy(mapped.pData, instances.data(), instances.size() * sizeof(float));
				context.Unmap(buffer.Get(), 0);
				context.DrawInstanced(4, BatchSize, 0, 0);
			}
			// Waits outside the timed part for the submitted drawing to finish, so that work left
			// over from one frame is not charged to the next.
			aState.PauseTiming();
			glFinish();
			aState.ResumeTiming();
		}
		// Counts sprites rather than frames: 1024 * 10 = 10,240 for each iteration.
		aState.SetItemsProcessed(static_cast<int64_t>(aState.iterations() * BatchSize * BatchesPerFrame));
	}
}

BENCHMARK(MapWriteUnmapInstanceBuffer)->Unit(benchmark::kMicrosecond);
BENCHMARK(SubmitTenBatchesOfQuads)->Unit(benchmark::kMicrosecond);
