/*
 * Checks which graphics calls may come from a thread other than the render thread, and that their
 * results are usable there afterwards. The test's own thread plays the render thread, while
 * std::thread workers play the logic thread that loads scenes. Workers create objects through the
 * shared device, or upload through the context, and are joined before the test thread uses what
 * they made. Drawing, presenting and state calls from a worker must instead trip an assertion.
 * Several tests end by asking OpenGL for an error, which catches failures that no return code
 * reports.
 */
#include "DrawTestFixture.h"

#include "AssertionCatcher.h"

#include <epoxy/gl.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace
{
	// Keeps a texture together with both its views, so the last reference to the three goes when a
	// Target is overwritten or destroyed, on whichever thread does that.
	struct Target
	{
		ComPtr<ID3D11Texture2D> texture;
		ComPtr<ID3D11RenderTargetView> view;
		ComPtr<ID3D11ShaderResourceView> shaderView;
	};

	// What a scene load on the logic thread does: create, read the description, sometimes drop at once.
	Target CreateTarget(ID3D11Device& aDevice, UINT aSize)
	{
		const D3D11_TEXTURE2D_DESC description{aSize, aSize, 1, 1, DXGI_FORMAT_R8G8B8A8_UNORM_SRGB, {1, 0},
			D3D11_USAGE_DEFAULT, D3D11_BIND_RENDER_TARGET | D3D11_BIND_SHADER_RESOURCE, 0, 0};
		Target target;
		// EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and this
		// function returns a Target.
		EXPECT_EQ(aDevice.CreateTexture2D(&description, nullptr, target.texture.GetAddressOf()), S_OK);
		D3D11_TEXTURE2D_DESC created{};
		// Asked on the creating thread straight after creation, so the description has to be
		// available before the render thread has done any work for the texture.
		target.texture->GetDesc(&created);
		EXPECT_EQ(created.Width, aSize);
		EXPECT_EQ(aDevice.CreateRenderTargetView(target.texture.Get(), nullptr, target.view.GetAddressOf()), S_OK);
		EXPECT_EQ(aDevice.CreateShaderResourceView(target.texture.Get(), nullptr, target.shaderView.GetAddressOf()), S_OK);

		// These two references end with this function, on the calling thread, possibly before the
		// render thread has handled the objects at all.
		ComPtr<ID3D11Texture2D> dropped;
		EXPECT_EQ(aDevice.CreateTexture2D(&description, nullptr, dropped.GetAddressOf()), S_OK);
		ComPtr<ID3D11ShaderResourceView> droppedView;
		EXPECT_EQ(aDevice.CreateShaderResourceView(dropped.Get(), nullptr, droppedView.GetAddressOf()), S_OK);
		return target;
	}
}

TEST_F(GraphicsTest, ObjectsCreatedOnAnotherThreadAreReadyOnTheRenderThread)
{
	Target target;
	std::thread loader([&] { target = CreateTarget(*myDevice.Get(), 16); });
	// The render thread is blocked here while the loader creates, so a creation call that waited
	// for it would hang the test.
	loader.join();

	// The target is sRGB, so a linear 0.214 is encoded as about 127.5 on the way in, which the
	// check below accepts as 128 give or take 1. 0 and 1 are unchanged by the encoding.
	const float color[4] = {0.214f, 0.0f, 1.0f, 1.0f};
	myContext->ClearRenderTargetView(target.view.Get(), color);
	EXPECT_TRUE(AllPixelsNear(Platform::ReadPixels(myContext.Get(), target.texture.Get()), {128, 0, 255, 255}, 1));
	EXPECT_EQ(glGetError(), GL_NO_ERROR);

	// Released on the loader thread: their GL objects go on the render thread.
	std::thread releaser([&] { target = Target{}; });
	// Joined first, so that the releases have happened before Flush gives the render thread a
	// chance to act on them.
	releaser.join();
	myContext->Flush();
	EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

TEST_F(GraphicsTest, CreationFromSeveralThreadsWhileTheRenderThreadWorks)
{
	constexpr int ourThreadCount = 4;
	constexpr int ourTargetsPerThread = 40;
	// Guards the targets vector alone. Calls on the device are deliberately left unlocked, as
	// their concurrent use is what is being tested.
	std::mutex mutex;
	std::vector<Target> targets;
	std::atomic<int> finished = 0;
	std::vector<std::thread> loaders;
	for (int thread = 0; thread < ourThreadCount; ++thread)
	{
		loaders.emplace_back(
			[&, thread]
			{
				for (int index = 0; index < ourTargetsPerThread; ++index)
				{
					// Sizes run from 4 to 7, one per thread, so the width check in CreateTarget
					// would notice a description mixed up between threads.
					Target target = CreateTarget(*myDevice.Get(), static_cast<UINT>(4 + thread));
					// Locked after the creation, so the threads create side by side and queue just
					// for the push.
					std::lock_guard lock(mutex);
					targets.push_back(std::move(target));
				}
				// Counted after the thread's last push. It is atomic because the render loop reads
				// it without the mutex.
				++finished;
			});
	}
	const ComPtr<ID3D11RenderTargetView> backBuffer = CreateBackBufferView();
	const float black[4] = {0.0f, 0.0f, 0.0f, 1.0f};
	// Keeps the render thread clearing and presenting for as long as objects are arriving from the
	// loaders.
	while (finished < ourThreadCount)
	{
		myContext->ClearRenderTargetView(backBuffer.Get(), black);
		mySwapChain->Present(0, 0);
	}
	// A loader counts itself finished slightly before its thread ends, so the join is still
	// needed. After it, targets can be read without the lock.
	for (std::thread& loader : loaders)
	{
		loader.join();
	}

	const float white[4] = {1.0f, 1.0f, 1.0f, 1.0f};
	// Four threads with 40 targets each make 160; a smaller number would mean a lost push.
	ASSERT_EQ(targets.size(), std::size_t{ourThreadCount * ourTargetsPerThread});
	for (const Target& target : targets)
	{
		// Clearing through each view makes the render thread use every object the loaders kept,
		// although one texture is enough for the read-back.
		myContext->ClearRenderTargetView(target.view.Get(), white);
	}
	EXPECT_TRUE(AllPixelsNear(Platform::ReadPixels(myContext.Get(), targets.back().texture.Get()), {255, 255, 255, 255}));
	EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

TEST_F(GraphicsTest, ContextAndSwapChainRefuseCallsFromOtherThreads)
{
	const ComPtr<ID3D11RenderTargetView> backBuffer = CreateBackBufferView();
	const float black[4] = {0.0f, 0.0f, 0.0f, 1.0f};
	// The lambdas capture by reference, so the view and colour above must outlive the threads that
	// run them. Drawing, state, presenting, resizing and read-back are all represented.
	const std::function<void()> calls[] = {
		[&] { myContext->ClearRenderTargetView(backBuffer.Get(), black); },
		[&] { myContext->Flush(); },
		[&] { mySwapChain->Present(0, 0); },
		[&] { mySwapChain->ResizeBuffers(0, 0, 0, DXGI_FORMAT_UNKNOWN, 0); },
		[&] { Platform::ReadBackBuffer(mySwapChain.Get()); },
		[&] { myContext->Draw(3, 0); },
		[&] { myContext->PSSetShader(nullptr, nullptr, 0); },
		[&] { myContext->IASetVertexBuffers(0, 0, nullptr, nullptr, nullptr); },
	};
	for (const std::function<void()>& call : calls)
	{
		// The assertion has to be caught inside the thread that makes the call. Joining at once
		// keeps the calls from overlapping.
		std::thread other([&] { EXPECT_ASSERTION(call(), "render thread"); });
		other.join();
	}
}

namespace
{
	// What a scene load on the logic thread makes, from every kind of creation call.
	struct LoadedObjects
	{
		ComPtr<ID3D11Buffer> vertices;
		ComPtr<ID3D11InputLayout> layout;
		ComPtr<ID3D11VertexShader> vertexShader;
		ComPtr<ID3D11PixelShader> pixelShader;
		// Made from source that does not compile, yet creation still succeeds; the failure belongs
		// to the render thread.
		ComPtr<ID3D11VertexShader> brokenShader;
		ComPtr<ID3D11ShaderResourceView> texture;
		ComPtr<ID3D11SamplerState> sampler;
		ComPtr<ID3D11BlendState> blend;
		ComPtr<ID3D11RasterizerState> rasterizer;
		ComPtr<ID3D11DepthStencilState> depth;
	};

	// Maps the corner (-1, 1) to uv (0, 0), so the first texel lands at the top left. The input is
	// named POSITION to match the semantic name in the input layout.
	const std::string ourTexturedVertexShader = R"(#version 450 core
in vec2 POSITION;
layout(location = 0) out vec2 uv;
void main()
{
	uv = POSITION * vec2(0.5, -0.5) + 0.5;
	gl_Position = vec4(POSITION, 0.0, 1.0);
}
)";

	LoadedObjects Load(ID3D11Device& aDevice)
	{
		LoadedObjects objects;
		// A counter-clockwise quad: drawn only under the rasterizer state below.
		const float corners[] = {-1, 1, -1, -1, 1, 1, 1, 1, -1, -1, 1, -1};
		const D3D11_BUFFER_DESC bufferDescription{sizeof(corners), D3D11_USAGE_IMMUTABLE, D3D11_BIND_VERTEX_BUFFER, 0, 0, 0};
		const D3D11_SUBRESOURCE_DATA bufferData{corners, 0, 0};
		// The corner array is a local of Load, so its bytes must be taken during this call; the
		// drawing happens after Load has returned.
		EXPECT_EQ(aDevice.CreateBuffer(&bufferDescription, &bufferData, objects.vertices.GetAddressOf()), S_OK);
		const D3D11_INPUT_ELEMENT_DESC position{"POSITION", 0, DXGI_FORMAT_R32G32_FLOAT, 0, 0, D3D11_INPUT_PER_VERTEX_DATA, 0};
		// The shader's source text is passed where Direct3D usually takes bytecode.
		EXPECT_EQ(aDevice.CreateInputLayout(&position, 1, ourTexturedVertexShader.data(), ourTexturedVertexShader.size(),
					  objects.layout.GetAddressOf()),
			S_OK);
		EXPECT_EQ(aDevice.CreateVertexShader(ourTexturedVertexShader.data(), ourTexturedVertexShader.size(), nullptr,
					  objects.vertexShader.GetAddressOf()),
			S_OK);
		const std::string pixelShader = DrawTest::ourSamplingPixelShader;
		EXPECT_EQ(aDevice.CreatePixelShader(pixelShader.data(), pixelShader.size(), nullptr, objects.pixelShader.GetAddressOf()), S_OK);
		const std::string broken = "#version 450 core\nvoid main() { broken }";
		// S_OK is right even for this source: compiling waits for the render thread, so the
		// creating thread cannot learn of the error.
		EXPECT_EQ(aDevice.CreateVertexShader(broken.data(), broken.size(), nullptr, objects.brokenShader.GetAddressOf()), S_OK);

		const std::uint8_t texels[] = {255, 0, 0, 255, 0, 0, 255, 255};
		const D3D11_TEXTURE2D_DESC textureDescription{2, 1, 1, 1, DXGI_FORMAT_R8G8B8A8_UNORM, {1, 0}, D3D11_USAGE_IMMUTABLE,
			D3D11_BIND_SHADER_RESOURCE, 0, 0};
		const D3D11_SUBRESOURCE_DATA textureData{texels, 8, 0};
		ComPtr<ID3D11Texture2D> texture;
		EXPECT_EQ(aDevice.CreateTexture2D(&textureDescription, &textureData, texture.GetAddressOf()), S_OK);
		EXPECT_EQ(aDevice.CreateShaderResourceView(texture.Get(), nullptr, objects.texture.GetAddressOf()), S_OK);
		const D3D11_SAMPLER_DESC sampler{D3D11_FILTER_MIN_MAG_MIP_POINT, D3D11_TEXTURE_ADDRESS_CLAMP, D3D11_TEXTURE_ADDRESS_CLAMP,
			D3D11_TEXTURE_ADDRESS_CLAMP, 0.0f, 1, D3D11_COMPARISON_NEVER, {}, 0.0f, D3D11_FLOAT32_MAX};
		EXPECT_EQ(aDevice.CreateSamplerState(&sampler, objects.sampler.GetAddressOf()), S_OK);
		D3D11_BLEND_DESC blend{FALSE, FALSE, {}};
		// One plus one, added: the quad's colour is summed with what the target already holds,
		// which lets the test see that the blend state was applied.
		blend.RenderTarget[0] = {TRUE, D3D11_BLEND_ONE, D3D11_BLEND_ONE, D3D11_BLEND_OP_ADD, D3D11_BLEND_ONE, D3D11_BLEND_ONE,
			D3D11_BLEND_OP_ADD, D3D11_COLOR_WRITE_ENABLE_ALL};
		EXPECT_EQ(aDevice.CreateBlendState(&blend, objects.blend.GetAddressOf()), S_OK);
		// The TRUE after the cull mode makes counter-clockwise triangles front-facing. By default
		// clockwise ones are, and back-face culling would remove the quad.
		const D3D11_RASTERIZER_DESC rasterizer{D3D11_FILL_SOLID, D3D11_CULL_BACK, TRUE, 0, 0.0f, 0.0f, TRUE, FALSE, FALSE, FALSE};
		EXPECT_EQ(aDevice.CreateRasterizerState(&rasterizer, objects.rasterizer.GetAddressOf()), S_OK);
		// All zero turns the depth and stencil tests off, so the quad cannot be rejected by depth.
		D3D11_DEPTH_STENCIL_DESC depth{};
		EXPECT_EQ(aDevice.CreateDepthStencilState(&depth, objects.depth.GetAddressOf()), S_OK);
		return objects;
	}
}

TEST_F(DrawTest, EveryKindOfObjectMadeOnAnotherThreadDrawsOnTheRenderThread)
{
	LoadedObjects objects;
	std::thread loader([&] { objects = Load(*myDevice.Get()); });
	loader.join();

	// The broken shader's failure shows once the render thread builds what was made.
	testing::internal::CaptureStderr();
	// The pending shaders are built during this call, so it must stand between starting the
	// capture and reading it.
	const DrawTarget target = CreateTarget();
	EXPECT_NE(testing::internal::GetCapturedStderr().find("Cannot create the vertex shader"), std::string::npos);
	// The green of 64 is there to be added to: red over it gives (255, 64, 0) and blue gives (0,
	// 64, 255). Without blending the 64 would vanish.
	Clear(target.view.Get(), {0, 64, 0, 255});
	// Two floats per corner, 8 bytes, so the 48-byte buffer holds the six vertices drawn.
	const UINT stride = 8;
	const UINT offset = 0;
	myContext->IASetVertexBuffers(0, 1, objects.vertices.GetAddressOf(), &stride, &offset);
	myContext->IASetInputLayout(objects.layout.Get());
	myContext->VSSetShader(objects.vertexShader.Get(), nullptr, 0);
	myContext->PSSetShader(objects.pixelShader.Get(), nullptr, 0);
	myContext->PSSetShaderResources(0, 1, objects.texture.GetAddressOf());
	myContext->PSSetSamplers(0, 1, objects.sampler.GetAddressOf());
	myContext->OMSetBlendState(objects.blend.Get(), nullptr, D3D11_DEFAULT_SAMPLE_MASK);
	myContext->RSSetState(objects.rasterizer.Get());
	myContext->OMSetDepthStencilState(objects.depth.Get(), 0);
	myContext->Draw(6, 0);
	const Platform::Pixels picture = Read(target);
	EXPECT_TRUE(RectangleNear(picture, 0, 0, 32, 64, {255, 64, 0, 255}));
	EXPECT_TRUE(RectangleNear(picture, 32, 0, 64, 64, {0, 64, 255, 255}));

	// And it draws nothing.
	myContext->VSSetShader(objects.brokenShader.Get(), nullptr, 0);
	// The quad, pixel shader and additive blending stay bound from the first draw, so any colour
	// here could come only from the broken shader having drawn.
	Clear(target.view.Get(), {0, 0, 0, 0});
	myContext->Draw(6, 0);
	EXPECT_TRUE(AllPixelsNear(Read(target), {0, 0, 0, 0}));
	EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

TEST_F(DrawTest, UploadsAndLevelGenerationFromAnotherThreadReachTheRenderThread)
{
	// The glyph atlas: made, filled and given its levels on the logic thread.
	ComPtr<ID3D11Texture2D> atlas;
	ComPtr<ID3D11ShaderResourceView> atlasView;
	ComPtr<ID3D11Buffer> colorBuffer;
	std::thread loader(
		[&]
		{
			const D3D11_TEXTURE2D_DESC description{4, 4, 0, 1, DXGI_FORMAT_R8G8B8A8_UNORM, {1, 0}, D3D11_USAGE_DEFAULT,
				D3D11_BIND_SHADER_RESOURCE | D3D11_BIND_RENDER_TARGET, 0, D3D11_RESOURCE_MISC_GENERATE_MIPS};
			// Inside the lambda a failing ASSERT leaves the lambda, not the test; the test thread
			// carries on after the join.
			ASSERT_EQ(myDevice->CreateTexture2D(&description, nullptr, atlas.GetAddressOf()), S_OK);
			ASSERT_EQ(myDevice->CreateShaderResourceView(atlas.Get(), nullptr, atlasView.GetAddressOf()), S_OK);
			std::vector<std::uint8_t> texels(4 * 4 * 4, 0);
			// Eight bytes are two texels, so columns 0 and 2 become opaque green and the columns
			// between stay transparent.
			for (std::size_t texel = 0; texel < texels.size(); texel += 8)
			{
				texels[texel + 1] = 255;
				texels[texel + 3] = 255;
			}
			// Upload before generating: the smaller levels are computed from level 0, and the
			// other order would build them without these texels.
			myContext->UpdateSubresource(atlas.Get(), 0, nullptr, texels.data(), 16, 0);
			myContext->GenerateMips(atlasView.Get());
			const D3D11_BUFFER_DESC bufferDescription{16, D3D11_USAGE_DEFAULT, D3D11_BIND_CONSTANT_BUFFER, 0, 0, 0};
			ASSERT_EQ(myDevice->CreateBuffer(&bufferDescription, nullptr, colorBuffer.GetAddressOf()), S_OK);
			const float red[4] = {1, 0, 0, 1};
			// The colour lives on this thread's stack and is gone before the render thread draws,
			// so the upload has to take its bytes now.
			myContext->UpdateSubresource(colorBuffer.Get(), 0, nullptr, red, 0, 0);
		});
	loader.join();

	// Every other texel green: the last level is half green, half transparent.
	const DrawTarget target = CreateTarget(1, 1);
	D3D11_SHADER_RESOURCE_VIEW_DESC lastLevel{DXGI_FORMAT_R8G8B8A8_UNORM, D3D11_SRV_DIMENSION_TEXTURE2D, {{2, 1}}};
	ComPtr<ID3D11ShaderResourceView> lastLevelView;
	ASSERT_EQ(myDevice->CreateShaderResourceView(atlas.Get(), &lastLevel, lastLevelView.GetAddressOf()), S_OK);
	myContext->PSSetShaderResources(0, 1, lastLevelView.GetAddressOf());
	DrawFullScreen(CreatePixelShader(ourSamplingPixelShader).Get());
	// Eight of 16 texels are green, so green and alpha both average 127.5.
	EXPECT_TRUE(AllPixelsNear(Read(target), {0, 128, 0, 128}, 1));

	// Pure red shows that the buffer upload from the loader arrived too.
	myContext->PSSetConstantBuffers(0, 1, colorBuffer.GetAddressOf());
	DrawFullScreen(CreatePixelShader(ourColorPixelShader).Get());
	EXPECT_TRUE(AllPixelsNear(Read(target), {255, 0, 0, 255}));
}
