#include <benchmark/benchmark.h>

#include "../../../../Tests/Support/ScopedWorkingDirectory.h"
#include "../../../../Tests/Support/TemporaryFolder.h"
#include "CommonUtilities/Input/InputHandler.h"
#include "Engine/brin/Time.h"
#include "Game/Engine/Components/Camera.h"
#include "Game/Engine/Components/ParticleSystem.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/Double Buffered Rendering/RenderBuffer.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/GO System/ParticleEngine.h"
#include "Game/Engine/Other/Debugger.h"
#include "Game/Engine/Other/JsonParser.h"
#include "Game/Engine/Physics/Physics.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace
{
	constexpr int ourEmitterCount = 4;
	constexpr float ourFrame = 1.0f / 60.0f;

	// Every particle lives through the run: the pool stays at 5,000, turning, falling and fading.
	std::string Document(const char* aSpace)
	{
		return std::string(R"({ "rateAtStart": 625, "rateOverTime": 0, "rateOverDistance": 0, "ratePerFrame": 0,
			"gravityScale": 0.01, "timeScale": 1, "inheritedVelocityScale": 0, "step": 0,
			"continualInitialization": false, "oneShot": false,
			"startColor": { "blendMode": "Linear", "colorNodes": [
				{ "color": [1, 0.5, 0.2, 1], "position": 0 }, { "color": [1, 1, 0.5, 1], "position": 1 } ] },
			"startSize": { "start": [20, 20], "end": [40, 40] }, "lifeTime": { "start": 1000, "end": 1000 },
			"startRotation": { "start": 0, "end": 360 }, "startAngularVelocity": { "start": -90, "end": 90 },
			"startVelocityOuterBounds": { "min": [-40, 20, -40], "max": [40, 80, 40] },
			"startVelocityInnerBounds": { "min": [-5, 0, -5], "max": [5, 10, 5] },
			"colorOverLifeTime": {
				"start": { "blendMode": "Step", "colorNodes": [{ "color": [1, 1, 1, 1], "position": 0 }] },
				"end": { "blendMode": "Smooth", "colorNodes": [
					{ "color": [1, 1, 1, 1], "position": 0 }, { "color": [1, 1, 1, 0], "position": 1 } ] } },
			"sizeOverLifeTime": { "start": 1, "end": 0.5 }, "angularVelocityOverLifeTime": { "start": 1, "end": 0.5 },
			"velocityOverLifeTime": { "start": [1, 1, 1], "end": [0.5, 0.2, 0.5] },
			"simulationSpace": ")") + aSpace + R"(", "emissionShape": "Sphere", "boxSize": [1, 1, 1], "offset": [0, 5, 0],
			"sphereRadius": 20, "texture": "Sprites/Particles.dds", "spriteSheetGrid": [4, 4],
			"source": { "min": [0, 0], "max": [1, 1] }, "disposeAfterRead": false })";
	}

	void CopyDataFile(const TemporaryFolder& aFolder, const std::string& aPath)
	{
		std::ifstream file(std::string(TARNWICK_DATA_DIR) + "/" + aPath, std::ios::binary);
		std::stringstream text;
		text << file.rdbuf();
		aFolder.Write(aPath, text.str());
	}

	// The particle part of a logic frame with 5,000 live particles from four emitters, two of them
	// in World and two in Local space, turned towards a perspective main camera: the pool's update
	// and the world-sprite records of its render.
	void ParticleEngineUpdateAndRender(benchmark::State& aState)
	{
		TemporaryFolder folder;
		CopyDataFile(folder, "Json/Schemas/ParticleSystem.json");
		CopyDataFile(folder, "Json/Data/Game.json");
		folder.Write("Json/Particle Systems/World.json", Document("World"));
		folder.Write("Json/Particle Systems/Local.json", Document("Local"));
		ScopedWorkingDirectory workingDirectory(folder.GetPath());
		JsonParser parser;
		GameObjectManager objects;
		Vesk::Time time;
		CommonUtilities::InputHandler input(nullptr);
		Debugger debugger;
		Physics physics;
		physics.Init();
		RenderBuffer buffer;
		ParticleEngine particles;

		Ptr<Camera> camera =
			GameObjectManager::CreateGameObject("Camera", { 0.0f, 1000.0f, -1500.0f }, {})->AddComponent<Camera>();
		camera->SetNearPlane(10.0f);
		camera->SetFarPlane(20000.0f);
		for (int index = 0; index < ourEmitterCount; ++index)
		{
			const float offset = static_cast<float>(index) * 400.0f - 600.0f;
			GameObjectManager::CreateGameObject("Emitter", { offset, 0.0f, 0.0f }, {})
				->AddComponent<ParticleSystem>()
				->Load(index % 2 == 0 ? "World" : "Local");
		}
		Vesk::Time::Update(ourFrame);
		objects.Update();
		for (auto _ : aState)
		{
			particles.Update();
			particles.Render();
			buffer.Swap();
			benchmark::ClobberMemory();
		}
		aState.counters["particles"] = static_cast<double>(particles.GetParticleCount());
		aState.SetItemsProcessed(aState.iterations() * particles.GetParticleCount());
	}
}

BENCHMARK(ParticleEngineUpdateAndRender)->Unit(benchmark::kMicrosecond);
