#include <benchmark/benchmark.h>

#include "BenchmarkEngine.h"
#include "Engine/brin/Engine.h"
#include "Game/Engine/Components/Camera2D.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/Double Buffered Rendering/FrameRenderer.h"
#include "Game/Engine/Double Buffered Rendering/RenderBuffer.h"
#include "Game/Engine/Double Buffered Rendering/SceneLight.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/User Interface/Button.h"
#include "Game/Game/Components/User Interface/Image.h"
#include "Game/Game/Components/User Interface/Text.h"
#include "Game/Game/Components/User Interface/TextBox.h"
#include "UiBenchmarkScreen.h"

#include <epoxy/gl.h>

#include <string>

using CommonUtilities::Vector3f;

namespace
{
	constexpr int ourButtonCount = 60;
	constexpr int ourImageCount = 80;
	constexpr int ourTextBoxCount = 20;

	Ptr<GameObject> CreateChild(const std::string& aName, const Ptr<GameObject>& aParent)
	{
		Ptr<GameObject> child = GameObjectManager::CreateGameObject(aName, {}, {});
		child->GetTransform()->SetParent(aParent->GetTransform());
		return child;
	}

	// A busy menu screen at 1280 by 720, 200 elements in all: 60 buttons, each restyling an image and
	// a label on its children every frame; 80 images, every fourth one from the particle sheet; 20
	// text boxes wrapping two lines each. The first button holds the selection.
	void BuildScreen()
	{
		for (int index = 0; index < ourButtonCount; ++index)
		{
			const Vector3f position(110.0f + static_cast<float>(index % 6) * 210.0f, 700.0f - static_cast<float>(index / 6) * 34.0f, 0.0f);
			Ptr<GameObject> object = GameObjectManager::CreateGameObject("Button", position, {});
			Ptr<Button> button = object->AddComponent<Button>();
			button->SetSize({ 180.0f, 30.0f });
			button->GetImageStyle(1) = { { 0.8f, 0.8f, 1.0f, 1.0f }, 1.05f, nullptr };
			button->GetImageStyle(2) = { { 0.6f, 0.6f, 0.8f, 1.0f }, 0.95f, nullptr };
			button->SetSelected(index == 0);
			Ptr<Image> image = CreateChild("Button Image", object)->AddComponent<Image>();
			image->SetSize({ 180.0f, 30.0f });
			image->SetColor({ 0.2f, 0.2f, 0.25f, 0.9f });
			button->SetImage(image);
			Ptr<Text> label = CreateChild("Button Label", object)->AddComponent<Text>();
			label->SetText("Option " + std::to_string(index + 1));
			button->SetText(label);
		}
		for (int index = 0; index < ourImageCount; ++index)
		{
			const Vector3f position(40.0f + static_cast<float>(index % 16) * 80.0f, 330.0f - static_cast<float>(index / 16) * 40.0f,
				static_cast<float>(index % 3));
			Ptr<Image> image =
				GameObjectManager::CreateGameObject("Image", position, { 0.0f, 0.0f, static_cast<float>(index * 7 % 90) })->AddComponent<Image>();
			if (index % 4 == 0)
			{
				image->SetSprite("Sprites/Particles.dds");
			}
			image->SetSize({ 32.0f, 32.0f });
			image->SetColor({ static_cast<float>(index % 5) / 5.0f, 0.6f, 0.9f, 0.8f });
		}
		for (int index = 0; index < ourTextBoxCount; ++index)
		{
			const Vector3f position(130.0f + static_cast<float>(index % 5) * 255.0f, 160.0f - static_cast<float>(index / 5) * 44.0f, 0.0f);
			Ptr<TextBox> box = GameObjectManager::CreateGameObject("Text Box", position, {})->AddComponent<TextBox>();
			box->SetBoxSize({ 245.0f, 44.0f });
			box->SetText("Keystones found: " + std::to_string(index % 5) + " of four");
		}
	}

	// The busy screen, started: the frames measured are steady ones.
	struct UiScreen : UiBenchmarkScreen
	{
		UiScreen()
		{
			BuildScreen();
			Frame();
		}
	};

	// One logic frame of the screen: every element's input step and restyling, then their records
	// handed to the render buffer.
	void UiFrameUpdateAndRender(benchmark::State& aState)
	{
		const BenchmarkEngine engine(L"UI frame benchmark");
		if (!engine.IsStarted(aState))
		{
			return;
		}
		UiScreen screen;
		for (auto _ : aState)
		{
			screen.Frame();
			benchmark::ClobberMemory();
		}
		aState.counters["sprites"] = static_cast<double>(RenderBuffer::GetSprites().size());
		aState.counters["texts"] = static_cast<double>(RenderBuffer::GetTexts().size());
	}

	// The render loop's frame for the same screen at 1280 by 720 on the software renderer: the sort,
	// the screen pass, the present, waited for.
	void UiScreenRenderLoopFrame(benchmark::State& aState)
	{
		const BenchmarkEngine engine(L"UI frame benchmark");
		if (!engine.IsStarted(aState))
		{
			return;
		}
		UiScreen screen;
		const SceneLight light;
		FrameRenderer renderer;
		if (!renderer.Init())
		{
			aState.SkipWithError("the frame renderer did not start");
			return;
		}
		// The game's screen camera over the benchmark's window, taken as the render loop takes it.
		GameObjectManager::CreateGameObject("Camera", {}, {})->AddComponent<Camera2D>()->UpdateView();
		renderer.HandOver(light);
		Vesk::Engine& vesk = *Vesk::Engine::GetInstance();
		for (auto _ : aState)
		{
			renderer.DrawShadows();
			vesk.BeginFrame();
			screen.GetRenderBuffer().Sort();
			renderer.Draw();
			vesk.EndFrame();
			glFinish();
		}
		aState.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(aState.iterations()), benchmark::Counter::kIsRate);
	}
}

BENCHMARK(UiFrameUpdateAndRender)->Unit(benchmark::kMicrosecond);
BENCHMARK(UiScreenRenderLoopFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
