#include "Game/Game/Scenes/GameScene.h"

#include "Engine/brin/Time.h"
#include "Game/Engine/Components/BoxCollider.h"
#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/Characters/CharacterPhysics.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Level Flow/CameraPrefab.h"
#include "Game/Game/Components/Level Flow/DirectionalLightPrefab.h"
#include "Game/Game/Components/Level Flow/Level.h"
#include "Game/Game/Components/Level Flow/PlayerPrefab.h"
#include "Game/Game/Scenes/SceneMusic.h"

using CommonUtilities::Vector3f;

namespace
{
	// Tops well above 0, below which the player respawns; thick enough that a falling body is pushed
	// back up rather than through.
	constexpr float ourFloorTop = 1200.0f;
	constexpr float ourTileThickness = 250.0f;
	// One stone texture per tile, at the size its stones read best from the game camera.
	constexpr float ourTileSize = 500.0f;
	// The built-in plane's edge.
	constexpr float ourPlaneSize = 100.0f;
	// Tiles from the start spot to the floor's edges on -x and -z, and on +x and +z: running ahead
	// (along +x and +z) reaches the open edge in a few seconds.
	constexpr int ourTilesBehind = 6;
	constexpr int ourTilesAhead = 2;
	const Vector3f ourStartSpot(0.0f, ourFloorTop, 0.0f);

	// A stone slab: a static Environment box, drawn as the built-in plane on its top (the built-in
	// cube's faces carry coloured vertices, which would tint the stone).
	void CreateFloorTile(const float& anX, const float& aZ)
	{
		Ptr<GameObject> tile = GameObjectManager::CreateGameObject("Floor", { anX, ourFloorTop, aZ }, {});
		Ptr<MeshRenderer> renderer = tile->AddComponent<MeshRenderer>();
		renderer->SetModel("Plane", true, "Textured", L"Textures/T_StoneFloor_C.dds", L"Textures/T_Default_N.dds",
			L"Textures/T_Default_M.dds");
		renderer->SetScale({ ourTileSize / ourPlaneSize, 1.0f, ourTileSize / ourPlaneSize });
		Ptr<BoxCollider> box = tile->AddComponent<BoxCollider>();
		box->SetSize({ ourTileSize, ourTileThickness, ourTileSize });
		box->SetOffset({ 0.0f, -ourTileThickness * 0.5f, 0.0f });
		box->SetLayer(CollisionLayer::Environment);
		box->SetStatic(true);
		box->UpdateBounds();
	}

	// The start spot lies in the middle of a tile.
	void CreateFloor()
	{
		for (int x = -ourTilesBehind; x <= ourTilesAhead; ++x)
		{
			for (int z = -ourTilesBehind; z <= ourTilesAhead; ++z)
			{
				CreateFloorTile(ourStartSpot.x + x * ourTileSize, ourStartSpot.z + z * ourTileSize);
			}
		}
	}

	void ShowPlayer()
	{
		Ptr<Player> player = Player::GetInstance();
		if (player.Expired())
		{
			GameObjectManager::Instantiate<PlayerPrefab>({}, {});
			return;
		}
		player->GetGameObject()->SetActive(true);
	}

	void PlacePlayerAtStart()
	{
		Ptr<Player> player = Player::GetInstance();
		player->GetTransform()->SetWorldPosition(ourStartSpot);
		player->GetCharacterPhysics()->ResetVelocity();
	}
}

void GameScene::Init()
{
	myName = "Game";
}

void GameScene::Load()
{
	Vesk::Time::SetGlobalTimeScale(1.0f);
	Vesk::Time::ClearTimeScales();
	PlaySceneMusic();
	GameObjectManager::CreateGameObject("Level", {}, {})->AddComponent<Level>();
	Level::GetName() = "Hub";
	CreateFloor();
	GameObjectManager::Instantiate<CameraPrefab>({}, {});
	ShowPlayer();
	GameObjectManager::Instantiate<DirectionalLightPrefab>({}, {});
	PlacePlayerAtStart();
}
