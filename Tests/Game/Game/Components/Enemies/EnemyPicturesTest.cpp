#include "ReferencePicture.h"
#include "SteppedWorld.h"

#include "Game/Engine/Components/Camera.h"
#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/Characters/Animator.h"
#include "Game/Game/Components/Characters/CharacterPhysics.h"
#include "Game/Game/Components/Enemies/Enemy.h"
#include "Game/Game/Components/Enemies/EnemyFlyingPrefab.h"
#include "Game/Game/Components/Enemies/EnemyGroundedPrefab.h"
#include "Game/Game/Components/Enemies/EnemyStateMachine.h"
#include "Game/Game/Components/Level Flow/DirectionalLightPrefab.h"

#include <gtest/gtest.h>

#include <filesystem>

using CommonUtilities::Vector3f;

// Enemies posed for a picture: on a hub floor under the game's sun, seen from above and in front
// as the game's camera sees them. Their behaviour and physics are held, and each stands in its
// first clip, so that nothing but what a case sets differs between them.
class EnemyPictures : public ::testing::Test
{
protected:
	EnemyPictures()
	{
		GameObjectManager::Instantiate<DirectionalLightPrefab>({}, {});
		Ptr<GameObject> floor = GameObjectManager::CreateGameObject("Floor", {}, {});
		floor->AddComponent<MeshRenderer>()->SetModel("Models/Kit/sm_kit_floor_1000.fbx", true, "Textured",
			L"Textures/Kit/T_Kit_Hub_Floor.dds", L"Textures/T_Default_N.dds", L"Textures/T_Default_M.dds");
	}

	static void PlaceCamera(const Vector3f& aPosition)
	{
		GameObjectManager::CreateGameObject("Camera", aPosition, { 30.0f, 0.0f, 0.0f })->AddComponent<Camera>();
	}

	template <typename TPrefab>
	static Ptr<Enemy> Pose(const Vector3f& aPosition)
	{
		Ptr<GameObject> object = GameObjectManager::Instantiate<TPrefab>(aPosition, { 0.0f, 180.0f, 0.0f }).template StaticCast<GameObject>();
		for (Ptr<Component>& component : object->GetAllComponents())
		{
			component->SetEnabled(false);
		}
		Ptr<Enemy> enemy = object->GetComponent<Enemy>();
		enemy->SetEnabled(true);
		enemy->GetAnimator()->PlayEnemyClip(EnemyClipId::Idle, 0.3f, true);
		return enemy;
	}

	const std::filesystem::path myOutputFolder = std::filesystem::current_path();
	SteppedWorld myWorld{ { .delta = 1.0f / 30.0f, .windowSize = { 480, 270 }, .emptyScenes = true } };
};

// Each kind in the skins of levels 0, 1 and 2 from left to right: blue, ordinary and red; the flying
// enemies hover behind the grounded ones.
TEST_F(EnemyPictures, EachKindInItsThreeSkins)
{
	PlaceCamera({ 0.0f, 520.0f, -760.0f });
	for (int level = 0; level < 3; ++level)
	{
		const float x = 260.0f * static_cast<float>(level - 1);
		Pose<EnemyFlyingPrefab>({ x, 0.0f, 220.0f })->SetLevel(level);
		Pose<EnemyGroundedPrefab>({ x, 0.0f, -120.0f })->SetLevel(level);
	}

	myWorld.Step(20);
	EXPECT_TRUE(MatchesReference(myWorld.Draw(), "enemies_in_their_skins", myOutputFolder));
}

// The same enemies unhurt on the left and with half their health lost on the right: the hurt ones'
// skins are darker, cut and stained.
TEST_F(EnemyPictures, AHalfHurtEnemyShowsWear)
{
	PlaceCamera({ 0.0f, 330.0f, -520.0f });
	for (const float x : { -110.0f, 110.0f })
	{
		const float wear = x < 0.0f ? 0.0f : 0.5f;
		for (Ptr<Enemy> enemy : { Pose<EnemyFlyingPrefab>({ x, 0.0f, 150.0f }), Pose<EnemyGroundedPrefab>({ x, 0.0f, -60.0f }) })
		{
			// The shader reads the words the Enemy writes; here they are written for it.
			enemy->SetEnabled(false);
			Ptr<GameObject> model = enemy->GetTransform()->FindChild("Model")->GetGameObject();
			model->GetComponent<MeshRenderer>()->GetAnimatedModelInstance().shaderParams = { wear, 3 };
		}
	}

	myWorld.Step(20);
	EXPECT_TRUE(MatchesReference(myWorld.Draw(), "enemies_unhurt_and_half_hurt", myOutputFolder));
}
