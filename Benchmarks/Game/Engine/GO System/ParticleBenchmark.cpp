/*
 * Times the update and rendering of particles in a small scene set up for it. The JSON documents
 * are first gathered in a temporary folder, which becomes the working directory before the parser
 * and managers are created. A camera and the emitters are then added and given one object update.
 * The loop runs only the particle engine and the buffer swap, so object updates are not timed.
 */
#include <benchmark/benchmark.h>

#include "../../../../Tests/Support/ScopedWorkingDirectory.h"
#include "../../../../Tests/Support/TemporaryFolder.h"
#include "BenchmarkParticles.h"
#include "CommonUtilities/Input/InputHandler.h"
#include "Engine/brin/Time.h"
#include "Game/Engine/Components/Camera.h"
#include "Game/Engine/Double Buffered Rendering/RenderBuffer.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/GO System/ParticleEngine.h"
#include "Game/Engine/Other/Debugger.h"
#include "Game/Engine/Other/JsonParser.h"
#include "Game/Engine/Physics/Physics.h"
#include "FrameTiming.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace
{
	void CopyDataFile(const TemporaryFolder& aFolder, const std::string& aPath)
	{
		// Binary mode copies the bytes unchanged, without newline translation.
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
		WriteBenchmarkParticleDocuments(folder.GetPath());
		// Declared after the folder, so it is destroyed before the folder is.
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
		CreateBenchmarkEmitters({});
		// Time advances only here, so every iteration works with the same frame step.
		Vesk::Time::Update(ourFrame);
		objects.Update();
		for (auto _ : aState)
		{
			particles.Update();
			particles.Render();
			// Swapped after each Render, as part of the timed frame, so records are not all
			// written to one side of the buffer.
			buffer.Swap();
			benchmark::ClobberMemory();
		}
		aState.counters["particles"] = static_cast<double>(particles.GetParticleCount());
		// Uses the count after the last iteration for all of them, which holds as long as the
		// number of live particles stays steady.
		aState.SetItemsProcessed(aState.iterations() * particles.GetParticleCount());
	}
}

BENCHMARK(ParticleEngineUpdateAndRender)->Unit(benchmark::kMicrosecond);
