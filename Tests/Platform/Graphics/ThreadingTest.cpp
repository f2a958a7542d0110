#include "GraphicsTestFixture.h"

#include "AssertionCatcher.h"

#include <epoxy/gl.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace
{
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
		EXPECT_EQ(aDevice.CreateTexture2D(&description, nullptr, target.texture.GetAddressOf()), S_OK);
		D3D11_TEXTURE2D_DESC created{};
		target.texture->GetDesc(&created);
		EXPECT_EQ(created.Width, aSize);
		EXPECT_EQ(aDevice.CreateRenderTargetView(target.texture.Get(), nullptr, target.view.GetAddressOf()), S_OK);
		EXPECT_EQ(aDevice.CreateShaderResourceView(target.texture.Get(), nullptr, target.shaderView.GetAddressOf()), S_OK);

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
	loader.join();

	const float color[4] = {0.214f, 0.0f, 1.0f, 1.0f};
	myContext->ClearRenderTargetView(target.view.Get(), color);
	EXPECT_TRUE(AllPixelsNear(Platform::ReadPixels(myContext.Get(), target.texture.Get()), {128, 0, 255, 255}, 1));
	EXPECT_EQ(glGetError(), GL_NO_ERROR);

	// Released on the loader thread: their GL objects go on the render thread.
	std::thread releaser([&] { target = Target{}; });
	releaser.join();
	myContext->Flush();
	EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

TEST_F(GraphicsTest, CreationFromSeveralThreadsWhileTheRenderThreadWorks)
{
	constexpr int ourThreadCount = 4;
	constexpr int ourTargetsPerThread = 40;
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
					Target target = CreateTarget(*myDevice.Get(), static_cast<UINT>(4 + thread));
					std::lock_guard lock(mutex);
					targets.push_back(std::move(target));
				}
				++finished;
			});
	}
	const ComPtr<ID3D11RenderTargetView> backBuffer = CreateBackBufferView();
	const float black[4] = {0.0f, 0.0f, 0.0f, 1.0f};
	while (finished < ourThreadCount)
	{
		myContext->ClearRenderTargetView(backBuffer.Get(), black);
		mySwapChain->Present(0, 0);
	}
	for (std::thread& loader : loaders)
	{
		loader.join();
	}

	const float white[4] = {1.0f, 1.0f, 1.0f, 1.0f};
	ASSERT_EQ(targets.size(), std::size_t{ourThreadCount * ourTargetsPerThread});
	for (const Target& target : targets)
	{
		myContext->ClearRenderTargetView(target.view.Get(), white);
	}
	EXPECT_TRUE(AllPixelsNear(Platform::ReadPixels(myContext.Get(), targets.back().texture.Get()), {255, 255, 255, 255}));
	EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

TEST_F(GraphicsTest, ContextAndSwapChainRefuseCallsFromOtherThreads)
{
	const ComPtr<ID3D11RenderTargetView> backBuffer = CreateBackBufferView();
	const float black[4] = {0.0f, 0.0f, 0.0f, 1.0f};
	const std::function<void()> calls[] = {
		[&] { myContext->ClearRenderTargetView(backBuffer.Get(), black); },
		[&] { myContext->Flush(); },
		[&] { mySwapChain->Present(0, 0); },
		[&] { mySwapChain->ResizeBuffers(0, 0, 0, DXGI_FORMAT_UNKNOWN, 0); },
		[&] { Platform::ReadBackBuffer(mySwapChain.Get()); },
	};
	for (const std::function<void()>& call : calls)
	{
		std::thread other([&] { EXPECT_ASSERTION(call(), "render thread"); });
		other.join();
	}
}
