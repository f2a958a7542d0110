#include <benchmark/benchmark.h>

#include "../../Tests/Support/WayIntoTheGame.h"
#include "BenchmarkGameRun.h"
#include "Game/Engine/Components/Camera.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Characters/PlayerStateMachine.h"

namespace
{
	// Where the intro's last two camera moves hold the camera, from 12 s to 16 s.
	const CommonUtilities::Vector3f ourWideShot(-200.0f, 4000.0f, -5000.0f);

	bool IsInTheWideShot()
	{
		Ptr<Player> player = Player::GetInstance();
		Ptr<Camera> camera = Camera::GetMainCamera();
		return !player.Expired() && !camera.Expired() && player->GetStateMachine()->GetState() == PlayerStateId::Intro &&
			(camera->GetTransform()->GetWorldPosition() - ourWideShot).Length() < 10.0f;
	}

	// Whole frames of the game through the intro's wide shot, reached from the start through the
	// menu's Play with nothing prepared, in a 1280 by 720 window: the whole hub in view with the
	// keystones flying off and the player's smoke. The game steps 1/30 s a frame, so that the wait
	// for the shot takes the same number of frames however fast they come.
	void GameFrameIntroWideShot(benchmark::State& aState)
	{
		WayIntoTheGame way(Opening::Played);
		GameMainHooks hooks;
		hooks.fixedStep = 1.0f / 30.0f;
		hooks.atBarrier = [&way] { PushGesture(way.Next()); };
		RunGameFrames(aState, hooks, TARNWICK_DATA_DIR, IsInTheWideShot);
	}
}

BENCHMARK(GameFrameIntroWideShot)->UseRealTime()->Unit(benchmark::kMillisecond);
