#pragma once

#include "../../Tests/Support/EmptyScene.h"
#include "HeadlessServices.h"

#include "Game/Engine/GO System/GameWorld.h"

#include <memory>

// Screen elements on their own, as the interface benchmarks measure them: the game world on an
// empty menu scene, in a 1280 by 720 window as the benchmark engine's, with the headless services.
class UiBenchmarkScreen
{
public:
	UiBenchmarkScreen()
	{
		myWorld.Init({ std::make_shared<EmptyScene>("Menu") });
		WindowManager::GetInstance()->SetFullscreen(false);
		WindowManager::SetWindowedSize(1280, 720);
		Frame();
	}

	// One logic frame: the input read, every element's update (the first starts them), then their
	// records handed to the render buffer.
	void Frame() { myServices.StepWorld(myWorld, 1.0f / 60.0f); }

	RenderBuffer& GetRenderBuffer() { return myServices.GetRenderBuffer(); }

private:
	HeadlessServices myServices;
	GameWorld myWorld;
};
