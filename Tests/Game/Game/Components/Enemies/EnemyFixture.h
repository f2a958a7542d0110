#pragma once

#include "../Characters/PlayerFixture.h"

#include "Game/Engine/GO System/AudioManager.h"
#include "Game/Game/Components/Enemies/Enemy.h"
#include "Game/Game/Components/Enemies/EnemyFlyingPrefab.h"
#include "Game/Game/Components/Enemies/EnemyGroundedPrefab.h"
#include "Game/Game/Components/Enemies/EnemyKind.h"
#include "Game/Game/Components/Enemies/EnemyStateMachine.h"
#include "Game/Game/Components/Enemies/EnemyStats.h"

#include <string>
#include <vector>

// Enemies as their prefabs build them, beside the player of the player's fixture, whose floor they
// stand on. The engine's clock runs, as enemies time their hits by it; what the audio manager is
// asked to play is recorded.
class EnemyTest : public PlayerTest
{
protected:
	EnemyTest()
	{
		AudioManager::GetInstance()->SetRequestListener([this](const SoundRequest& aRequest) { mySounds.push_back(aRequest); });
		myEngine.Get().SetConstantStep(ourStep);
	}

	// The player fixture's frame, with the step taken by the engine, which also counts the total time.
	void Frame()
	{
		myEngine.Get().Tick();
		myInput.Update();
		myPads.Update();
		CommonUtilities::ActionManager::Update();
		myFocus.Update();
		myWorld.Update();
		myRenderBuffer.Swap();
	}

	~EnemyTest() override
	{
		AudioManager::GetInstance()->SetRequestListener(nullptr);
	}

	static Ptr<Enemy> Spawn(const int& aKind, const CommonUtilities::Vector3f& aPosition, const CommonUtilities::Vector3f& aRotation = {})
	{
		Ptr<GameObject> object = aKind == EnemyKind::Flying
			? GameObjectManager::Instantiate<EnemyFlyingPrefab>(aPosition, aRotation).StaticCast<GameObject>()
			: GameObjectManager::Instantiate<EnemyGroundedPrefab>(aPosition, aRotation).StaticCast<GameObject>();
		return object->GetComponent<Enemy>();
	}

	static int& Health(Ptr<Enemy>& anEnemy, const EnemyStat::Id& aKey = EnemyStat::Health)
	{
		return anEnemy->GetStats()->GetBlackboard().Get<int>(aKey);
	}

	static Ptr<MeshRenderer> ModelOf(Ptr<Enemy>& anEnemy)
	{
		return anEnemy->GetTransform()->FindChild("Model")->GetGameObject()->GetComponent<MeshRenderer>();
	}

	static std::vector<Ptr<GameObject>> ObjectsNamed(const std::string& aName)
	{
		std::vector<Ptr<GameObject>> found;
		for (Ptr<GameObject>& object : GameObjectManager::GetGameObjects())
		{
			if (object->GetName() == aName)
			{
				found.push_back(object);
			}
		}
		return found;
	}

	std::vector<SoundRequest> mySounds;
};
