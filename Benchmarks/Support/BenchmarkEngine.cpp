/*
 * Starts the engine for one benchmark and puts the process back as it was afterwards. The
 * constructor saves the working folder and global settings before changing them, and the
 * destructor restores both once the engine is down. Between the two, sprites made here can be
 * submitted as one batch.
 */
#include "BenchmarkEngine.h"

#include "Engine/brin/Engine.h"
#include "Engine/brin/drawers/SpriteDrawer.h"
#include "Engine/brin/graphics/GraphicsEngine.h"
#include "Engine/brin/settings/settings.h"

#include <cstdlib>

BenchmarkEngine::BenchmarkEngine(const std::wstring& aTitle)
	: myPreviousFolder(std::filesystem::current_path())
	, mySavedSettings(Vesk::GetSettings())
{
	setenv("SDL_VIDEODRIVER", "offscreen", 0);
	// Clears whatever an earlier benchmark left in the global settings, so results do not depend
	// on the order of runs.
	Vesk::GetSettings() = Vesk::EngineCreateParameters();
	std::filesystem::current_path(TARNWICK_DATA_DIR);
	Vesk::EngineCreateParameters parameters;
	parameters.windowSize = { 1280, 720 };
	parameters.title = aTitle;
	parameters.debugFeatures = 0;
	myIsStarted = Vesk::Engine::Start(parameters);
}

BenchmarkEngine::~BenchmarkEngine()
{
	// Shutdown comes first, so the engine still sees its own settings and data folder while it
	// closes.
	Vesk::Engine::Shutdown();
	Vesk::GetSettings() = mySavedSettings;
	std::filesystem::current_path(myPreviousFolder);
}

bool BenchmarkEngine::IsStarted(benchmark::State& aState) const
{
	if (!myIsStarted)
	{
		aState.SkipWithError("the engine did not start");
	}
	return myIsStarted;
}

void BenchmarkEngine::Submit(const std::vector<Vesk::Sprite2DInstanceData>& someSprites) const
{
	Vesk::SpriteBatchScope batch = Vesk::Engine::GetInstance()->GetGraphicsEngine()->GetSpriteDrawer().BeginBatch({});
	batch.Draw2D(someSprites.data(), someSprites.size());
}

std::vector<Vesk::Sprite2DInstanceData> BenchmarkEngine::MakeSmallSprites(const std::size_t aCount)
{
	std::vector<Vesk::Sprite2DInstanceData> sprites(aCount);
	for (std::size_t index = 0; index < aCount; ++index)
	{
		Vesk::Sprite2DInstanceData& sprite = sprites[index];
		// The multipliers scatter neighbours without randomness, so every run draws the same
		// picture: index 100 lands at x = 3700 % 1280 = 1140, y = 5300 % 720 = 260.
		sprite.myPosition = { static_cast<float>(index * 37 % 1280), static_cast<float>(index * 53 % 720) };
		sprite.mySize = { 8.0f, 8.0f };
		sprite.myPivot = { 0.5f, 0.5f };
		sprite.myRotation = static_cast<float>(index % 628) * 0.01f;
		sprite.myColor = { static_cast<float>(index % 7) / 7.0f, 0.5f, 1.0f, 0.8f };
	}
	return sprites;
}
