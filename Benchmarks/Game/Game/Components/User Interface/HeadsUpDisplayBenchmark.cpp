#include <benchmark/benchmark.h>

#include "BenchmarkEngine.h"
#include "CommonUtilities/Input/InputFocusStack.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/Double Buffered Rendering/RenderBuffer.h"
#include "Game/Engine/Double Buffered Rendering/WindowManager.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/Other/JsonParser.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Characters/PlayerStats.h"
#include "Game/Game/Components/User Interface/InGameUiManager.h"
#include "Game/Game/Components/User Interface/InGameUiPrefab.h"
#include "Game/Game/Components/User Interface/Text.h"

#include <chrono>

namespace
{
	// The display at 1920 by 1080 over a player that is read, never shown: ten hearts, ten energy
	// icons and the amount.
	struct DisplayWorld
	{
		DisplayWorld()
		{
			windowManager.SetFullscreen(false);
			WindowManager::SetWindowedSize(1920, 1080);
			Ptr<GameObject> player = GameObjectManager::CreateGameObject("Player", {}, {});
			player->SetActive(false);
			statistics = &player->AddComponent<PlayerStats>()->GetBlackboard();
			player->AddComponent<Player>();
			statistics->Get<int>(PlayerStatsKey::MaxHealth) = 10;
			statistics->Get<int>(PlayerStatsKey::MaxAmmo) = 10;
			statistics->Get<bool>(PlayerStatsKey::RangedAttackUnlocked) = true;
			// Every new text is made in the default font before it takes its own: a text that keeps
			// it loaded stands for the rest of the game's screens.
			GameObjectManager::CreateGameObject("Default Font", {}, {})->AddComponent<Text>();
		}

		// A logic frame of the object model: the display's start and update, the sweep, the drawing lists.
		void Frame()
		{
			objects.Update();
			objects.DestroyMarked();
			objects.Render();
			buffer.Swap();
		}

		JsonParser parser;
		// The player leaves its input layer when it goes.
		CommonUtilities::InputFocusStack focus;
		WindowManager windowManager;
		GameObjectManager objects;
		RenderBuffer buffer;
		PlayerStats::Statistics* statistics = nullptr;
	};

	double MillisecondsSince(const std::chrono::steady_clock::time_point& aStart)
	{
		return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - aStart).count();
	}

	// One logic frame's update of the display: a sprite set on every icon, the currency's colour
	// and the amount written; health, energy and currency change every frame.
	void HeadsUpDisplayFrame(benchmark::State& aState)
	{
		const BenchmarkEngine engine(L"Heads-up display benchmark");
		if (!engine.IsStarted(aState))
		{
			return;
		}
		DisplayWorld world;
		Ptr<InGameUiManager> display = GameObjectManager::Instantiate<InGameUiPrefab>({ 0.0f, 0.0f, 10.0f }, {})->GetComponent<InGameUiManager>();
		world.Frame();
		int frame = 0;
		for (auto _ : aState)
		{
			world.statistics->Get<int>(PlayerStatsKey::Health) = frame % 11;
			world.statistics->Get<int>(PlayerStatsKey::Ammo) = 10 - frame % 11;
			world.statistics->Get<int>(PlayerStatsKey::Currency) = frame;
			display->Update();
			benchmark::ClobberMemory();
			++frame;
		}
	}

	// A new window size: the display replaced by a fresh one that builds its twenty icons in its first
	// frame, with the fonts' sizes already loaded. "first_build_ms" is the first display's build and
	// first frame, which loads the sprites and the amount's font.
	void HeadsUpDisplayRebuild(benchmark::State& aState)
	{
		const BenchmarkEngine engine(L"Heads-up display benchmark");
		if (!engine.IsStarted(aState))
		{
			return;
		}
		DisplayWorld world;
		const auto firstStart = std::chrono::steady_clock::now();
		GameObjectManager::Instantiate<InGameUiPrefab>({ 0.0f, 0.0f, 10.0f }, {});
		world.Frame();
		aState.counters["first_build_ms"] = MillisecondsSince(firstStart);
		for (auto _ : aState)
		{
			WindowManager::GetResizeListeners().Raise();
			world.Frame();
			benchmark::ClobberMemory();
		}
		aState.counters["objects"] = static_cast<double>(GameObjectManager::GetGameObjectCount());
	}
}

BENCHMARK(HeadsUpDisplayFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(HeadsUpDisplayRebuild)->Unit(benchmark::kMicrosecond);
