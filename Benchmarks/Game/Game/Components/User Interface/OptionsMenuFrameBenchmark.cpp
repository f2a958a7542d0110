#include <benchmark/benchmark.h>

#include "BenchmarkEngine.h"
#include "UiBenchmarkScreen.h"

#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/Double Buffered Rendering/RenderBuffer.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/User Interface/Dropdown.h"
#include "Game/Game/Components/User Interface/OptionsMenuPrefab.h"

namespace
{
	// The options screen at 1280 by 720 with the resolution list open, its components started.
	class OpenOptionsScreen : public UiBenchmarkScreen
	{
	public:
		OpenOptionsScreen()
		{
			Ptr<GameObject> menu = GameObjectManager::Instantiate<OptionsMenuPrefab>({}, {}).StaticCast<GameObject>();
			Frame();
			myDropdown = menu->GetTransform()->FindChild("Resolution Dropdown")->GetGameObject()->GetComponent<Dropdown>();
			myDropdown->ToggleOpen();
			Frame();
		}

		bool IsListOpen() { return myDropdown->IsOpen(); }

	private:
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
			screen.Frame();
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
