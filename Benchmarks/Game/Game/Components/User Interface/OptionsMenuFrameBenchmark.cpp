#include <benchmark/benchmark.h>

#include "BenchmarkEngine.h"
#include "HeadlessServices.h"

#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/Double Buffered Rendering/RenderBuffer.h"
#include "Game/Engine/Double Buffered Rendering/WindowManager.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/GO System/GameWorld.h"
#include "Game/Engine/GO System/Scene.h"
#include "Game/Game/Components/User Interface/Dropdown.h"
#include "Game/Game/Components/User Interface/OptionsMenuPrefab.h"

#include <memory>

namespace
{
	constexpr float ourFrame = 1.0f / 60.0f;

	// The menu scene with nothing in it, so that the options screen is all a frame does.
	class BareMenuScene : public Scene
	{
	public:
		void Init() override { myName = "Menu"; }
		void Load() override {}
	};

	// The options screen at 1280 by 720 with the resolution list open, its components started.
	class OpenOptionsScreen
	{
	public:
		OpenOptionsScreen()
		{
			myWorld.Init({ std::make_shared<BareMenuScene>() });
			WindowManager::GetInstance()->SetFullscreen(false);
			WindowManager::SetWindowedSize(1280, 720);
			myServices.StepWorld(myWorld, ourFrame);
			Ptr<GameObject> menu = GameObjectManager::Instantiate<OptionsMenuPrefab>({}, {}).StaticCast<GameObject>();
			myServices.StepWorld(myWorld, ourFrame);
			myDropdown = menu->GetTransform()->FindChild("Resolution Dropdown")->GetGameObject()->GetComponent<Dropdown>();
			myDropdown->ToggleOpen();
			myServices.StepWorld(myWorld, ourFrame);
		}

		bool IsListOpen() { return myDropdown->IsOpen(); }

		void Step() { myServices.StepWorld(myWorld, ourFrame); }

	private:
		HeadlessServices myServices;
		GameWorld myWorld;
		Ptr<Dropdown> myDropdown;
	};

	// One logic frame of the screen: every element's input step and restyling, then their records
	// handed to the render buffer.
	void OptionsMenuOpenListFrame(benchmark::State& aState)
	{
		const BenchmarkEngine engine(L"Options menu frame");
		if (!engine.IsStarted(aState))
		{
			return;
		}
		OpenOptionsScreen screen;
		for (auto _ : aState)
		{
			screen.Step();
			benchmark::ClobberMemory();
		}
		if (!screen.IsListOpen())
		{
			aState.SkipWithError("the resolution list closed while it was measured");
		}
		aState.counters["sprites"] = static_cast<double>(RenderBuffer::GetSprites().size());
		aState.counters["texts"] = static_cast<double>(RenderBuffer::GetTexts().size());
	}
}

BENCHMARK(OptionsMenuOpenListFrame)->Unit(benchmark::kMicrosecond);
