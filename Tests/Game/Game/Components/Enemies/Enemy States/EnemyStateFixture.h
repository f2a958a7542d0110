#pragma once

#include "../../Characters/PlayerFixture.h"
#include "Engine/brin/models/Animation.h"
#include "Game/Engine/GO System/AudioManager.h"
#include "Game/Game/Components/Enemies/Enemy.h"
#include "Game/Game/Components/Enemies/EnemyFlyingPrefab.h"
#include "Game/Game/Components/Enemies/EnemyGroundedPrefab.h"
#include "Game/Game/Components/Enemies/EnemyKind.h"
#include "Game/Game/Components/Enemies/EnemyStat.h"
#include "Game/Game/Components/Enemies/EnemyStateMachine.h"
#include "Game/Game/Components/Enemies/EnemyStats.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

// One enemy of either kind with the player on the player's floor, both as their prefabs build them,
// with tuning of the test's own. Every sound asked for is recorded. The states' timing is read from
// the clips they play, never assumed.
class EnemyStateTest : public PlayerTest
{
public:
	static constexpr float ourFloor = ourFloorTop;

protected:
	EnemyStateTest()
	{
		WriteTuning("Json/Data/EnemyFlying.json", 300, 200.0f);
		WriteTuning("Json/Data/EnemyGrounded.json", 300, 250.0f);
		AudioManager::GetInstance()->SetRequestListener([this](const SoundRequest& aRequest) { mySounds.push_back(aRequest); });
	}

	~EnemyStateTest() override
	{
		AudioManager::GetInstance()->SetRequestListener(nullptr);
	}

	// The suggested tuning of the kind, with the health and attack range given.
	void WriteTuning(const std::string& aDocument, const int& aHealth, const float& anAttackRange)
	{
		const bool flying = aDocument.find("Flying") != std::string::npos;
		myData.Replace(aDocument, "{ \"Health\": " + std::to_string(aHealth) +
			", \"MovementSpeed\": " + (flying ? "350" : "300") +
			", \"AggroRange\": " + (flying ? "1500" : "1200") +
			", \"AttackRange\": " + std::to_string(anAttackRange) +
			", \"AttackCooldown\": 1.0" +
			", \"AttackDelay\": " + (flying ? "0.6" : "0.5") +
			", \"AttackAreaDistance\": " + (flying ? "100" : "120") +
			", \"AttackAreaRadius\": " + (flying ? "90" : "100") +
			", \"RotationSpeed\": " + (flying ? "270" : "180") + " }");
		JsonParser::Unload(aDocument.substr(0, aDocument.size() - std::string(".json").size()));
	}

	// On the floor at aPosition's x and z, turned aYaw degrees (0 faces +z).
	Ptr<Enemy> CreateEnemy(const int& aKind, const CommonUtilities::Vector3f& aPosition, const float& aYaw)
	{
		const CommonUtilities::Vector3f position(aPosition.x, ourFloor, aPosition.z);
		const CommonUtilities::Vector3f rotation(0.0f, aYaw, 0.0f);
		Ptr<GameObject> object = aKind == EnemyKind::Flying
			? GameObjectManager::Instantiate<EnemyFlyingPrefab>(position, rotation).StaticCast<GameObject>()
			: GameObjectManager::Instantiate<EnemyGroundedPrefab>(position, rotation).StaticCast<GameObject>();
		myEnemy = object->GetComponent<Enemy>();
		return myEnemy;
	}

	// A frame as the player's tests run it, but stepped by the engine, whose total time the enemies
	// read: how long ago a hit was, and whether one came in this very frame.
	void Frame(const float& aDelta = ourStep)
	{
		TickEngine(aDelta);
		myInput.Update();
		myPads.Update();
		CommonUtilities::ActionManager::Update();
		myFocus.Update();
		myWorld.Update();
		myRenderBuffer.Swap();
	}

	// Lets aSeconds of game time pass before the next frame, with no frame run: an enemy made after
	// it is no longer counted as freshly hit.
	void LetTimePass(const float& aSeconds)
	{
		TickEngine(aSeconds);
	}

	int EnemyState()
	{
		return myEnemy->GetStateMachine()->GetState();
	}

	void EnterState(const int& aState)
	{
		myEnemy->GetStateMachine()->SetState(aState, true);
	}

	// Frames run while the enemy stays in aState, at most aLimit.
	int FramesIn(const int& aState, const int& aLimit, const float& aDelta = ourStep)
	{
		int frames = 0;
		while (EnemyState() == aState && frames < aLimit)
		{
			Frame(aDelta);
			++frames;
		}
		return frames;
	}

	CommonUtilities::Vector3f EnemyPosition()
	{
		return myEnemy->GetTransform()->GetWorldPosition();
	}

	Ptr<Animator> EnemyAnimator()
	{
		return myEnemy->GetAnimator();
	}

	float ClipLength()
	{
		const std::shared_ptr<Vesk::Animation>& animation = EnemyAnimator()->GetCurrentPlayer().GetAnimation();
		return animation ? animation->myDuration : 0.0f;
	}

	Ptr<Transform> Model()
	{
		return myEnemy->GetTransform()->FindChild("Model");
	}

	int Currency()
	{
		return Statistic(PlayerStatsKey::Currency);
	}

	std::vector<SoundRequest> TakeSounds()
	{
		std::vector<SoundRequest> taken;
		taken.swap(mySounds);
		return taken;
	}

	static std::vector<SoundRequest> Named(const std::vector<SoundRequest>& someSounds, const std::string& aPath)
	{
		std::vector<SoundRequest> named;
		std::ranges::copy_if(someSounds, std::back_inserter(named), [&aPath](const SoundRequest& aSound) { return aSound.path == aPath; });
		return named;
	}

	Ptr<Enemy> myEnemy;
	std::vector<SoundRequest> mySounds;

private:
	void TickEngine(const float& aSeconds)
	{
		myEngine.Get().SetConstantStep(aSeconds);
		myEngine.Get().Tick();
	}
};
