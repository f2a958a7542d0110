#include "PortalArrival.h"
#include "ReferencePicture.h"
#include "SteppedWorld.h"

#include "CommonUtilities/Math/Vector3.h"
#include "Game/Engine/Components/Camera.h"
#include "Game/Engine/Components/ParticleSystem.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/Level Flow/DirectionalLightPrefab.h"
#include "Game/Game/Components/Level Flow/Level.h"
#include "Game/Game/Components/Level Flow/LevelLight.h"
#include "Game/Game/Components/Level Flow/PlayerPrefab.h"
#include "Game/Game/Scene Loader/Grid.h"
#include "Game/Game/Scene Loader/UnitySceneLoader.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <optional>
#include <string>

using CommonUtilities::Vector3f;

namespace
{
	// The view over a level from above and behind the spot where portal 0 puts the player, looking
	// the way the player faces, at the floor some way ahead.
	constexpr float ourHeight = 900.0f;
	constexpr float ourBack = 1200.0f;
	constexpr float ourLookAhead = 1500.0f;

	float Degrees(const float& aRadians)
	{
		return aRadians * 180.0f / std::numbers::pi_v<float>;
	}

	void PlaceCameraBehind(const PortalArrival& anArrival)
	{
		const Vector3f position = anArrival.spot - anArrival.facing * ourBack + Vector3f(0.0f, ourHeight, 0.0f);
		const float pitch = Degrees(std::atan2(ourHeight, ourBack + ourLookAhead));
		const float yaw = Degrees(std::atan2(anArrival.facing.x, anArrival.facing.z));
		GameObjectManager::CreateGameObject("Camera", position, { pitch, yaw, 0.0f })->AddComponent<Camera>();
	}

	// Particles move with the random engine and the frame's timing; the picture shows what stands.
	void StopParticles()
	{
		for (Ptr<GameObject>& object : GameObjectManager::GetGameObjects())
		{
			for (Ptr<ParticleSystem>& particles : object->GetComponents<ParticleSystem>())
			{
				particles->SetEnabled(false);
			}
		}
	}
}

class ShippedLevelPictures : public testing::TestWithParam<std::string>
{
};

// Each shipped level built by the scene loader under its own light, as the game scene builds it but
// with the player hidden, seen from above and behind its arrival spot: the picture shows the level's look
// changing (a palette, a prop, a backdrop, the light), which a reviewer then judges and renews.
TEST_P(ShippedLevelPictures, TheLevelSeenFromBehindItsArrivalSpot)
{
	const std::string level = GetParam();
	const std::filesystem::path outputFolder = std::filesystem::current_path();
	SteppedWorld world({ .delta = 1.0f / 30.0f, .windowSize = { 480, 270 }, .emptyScenes = true });
	// The player the level's objects look for, hidden as its start leaves it until a scene shows it.
	GameObjectManager::Instantiate<PlayerPrefab>({}, {});
	GameObjectManager::CreateGameObject("Level", {}, {})->AddComponent<Level>();
	Level::GetName() = level;
	UnitySceneLoader::LoadScene(level);
	LevelLight::SetColorFor(level);
	GameObjectManager::Instantiate<DirectionalLightPrefab>({}, {});
	const std::optional<PortalArrival> arrival = FindPortalArrival(0);
	ASSERT_TRUE(arrival.has_value()) << level << " has no portal 0";
	PlaceCameraBehind(*arrival);

	StopParticles();
	world.Step(2);
	std::string name = "shipped_" + level;
	for (char& letter : name)
	{
		letter = letter == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
	}
	EXPECT_TRUE(MatchesReference(world.Draw(), name, outputFolder)) << level;
	Grid::Unload();
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedLevelPictures, testing::Values("Hub", "Level 1", "Level 2", "Level 3"),
	[](const testing::TestParamInfo<std::string>& aLevel) {
		std::string name = aLevel.param;
		std::erase(name, ' ');
		return name;
	});
