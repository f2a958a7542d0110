/*
 * Provides a repeatable particle load by generating the emitter documents and then creating
 * objects that load them by name. The documents must be written before the emitters are created,
 * and the game must read from the same data folder. One function maps an emitter's number to its
 * simulation space, which also serves as the file name, so the writing and loading sides agree.
 */
#include "BenchmarkParticles.h"

#include "Game/Engine/Components/ParticleSystem.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"

#include <fstream>
#include <string>

namespace
{
	constexpr int ourEmitterCount = 4;

	// Splices the space's name between two raw string halves, so the two documents differ in
	// simulationSpace alone and any difference in cost comes from that. The name goes in unescaped
	// and must be plain text.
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
			"source": { "min": [1, 2], "max": [2, 3] }, "disposeAfterRead": false })";
	}

	// Even numbers give World and odd ones Local, so four emitters split evenly between the two.
	const char* GetSpace(const int anEmitter)
	{
		return anEmitter % 2 == 0 ? "World" : "Local";
	}
}

void WriteBenchmarkParticleDocuments(const std::filesystem::path& aDataFolder)
{
	const std::filesystem::path folder = aDataFolder / "Json" / "Particle Systems";
	std::filesystem::create_directories(folder);
	// Two passes are enough, as numbers 0 and 1 cover both spaces; later emitters reuse these
	// files.
	for (int emitter = 0; emitter < 2; ++emitter)
	{
		std::ofstream(folder / (std::string(GetSpace(emitter)) + ".json")) << Document(GetSpace(emitter));
	}
}

void CreateBenchmarkEmitters(const CommonUtilities::Vector3f& aCenter)
{
	for (int index = 0; index < ourEmitterCount; ++index)
	{
		// Places the four at -600, -200, 200 and 600 from the centre. The 600 is half the row's
		// length, (4 - 1) * 400 / 2, so it has to follow a change of the count or the spacing.
		const CommonUtilities::Vector3f offset(static_cast<float>(index) * 400.0f - 600.0f, 0.0f, 0.0f);
		Ptr<GameObject> emitter = GameObjectManager::CreateGameObject("Emitter", aCenter + offset, {});
		emitter->SetDestroyOnSceneChange(false);
		emitter->AddComponent<ParticleSystem>()->Load(GetSpace(index));
	}
}
