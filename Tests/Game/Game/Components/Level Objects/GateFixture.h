#pragma once

#include "../Characters/PlayerFixture.h"

#include "Game/Engine/GO System/AudioManager.h"
#include "Game/Game/Components/Characters/AttackArea.h"
#include "Game/Game/Components/Characters/AttackAreaPrefab.h"
#include "Game/Game/Components/Level Objects/Gate.h"
#include "Game/Game/Components/Level Objects/GatePrefab.h"

#include <algorithm>
#include <string>
#include <vector>

// The player's world (see PlayerTest) with what gates and the things that open them need: gates
// registered with the level as the scene loader registers them, the player's blows, a count of
// objects by name and the sounds asked for.
class GateFixture : public PlayerTest
{
protected:
	GateFixture()
	{
		AudioManager::GetInstance()->SetRequestListener([this](const SoundRequest& aRequest) { mySounds.push_back(aRequest); });
	}

	~GateFixture() override
	{
		AudioManager::GetInstance()->SetRequestListener(nullptr);
	}

	// A gate with one blocking box, as the scene loader leaves it; it starts at the next frame. The box
	// reaches far higher than the gate sinks, so only its switching off lets the player through.
	static Ptr<Gate> MakeGate(const std::uint32_t& anId, const CommonUtilities::Vector3f& aPosition, const bool& aWithCollider = true)
	{
		Ptr<GameObject> object = GameObjectManager::Instantiate<GatePrefab>(aPosition, {}).StaticCast<GameObject>();
		if (aWithCollider)
		{
			AddBox(*object.Raw(), { 600.0f, 1000.0f, 600.0f });
		}
		Ptr<Gate> gate = object->GetComponent<Gate>();
		gate->SetId(anId);
		Level::GetGates().push_back(gate);
		return gate;
	}

	static Ptr<BoxCollider> AddBox(GameObject& anObject, const CommonUtilities::Vector3f& aSize)
	{
		Ptr<BoxCollider> box = anObject.AddComponent<BoxCollider>();
		box->SetSize(aSize);
		box->SetOffset({ 0.0f, aSize.y * 0.5f, 0.0f });
		box->SetStatic(true);
		box->SetLayer(CollisionLayer::Environment);
		box->UpdateBounds();
		return box;
	}

	// A blow of the player's that lands at the place in the next frame.
	void Strike(const CommonUtilities::Vector3f& aPlace)
	{
		Ptr<AttackArea> area = GameObjectManager::Instantiate<AttackAreaPrefab>(aPlace, {})->GetComponent<AttackArea>();
		area->Init(myPlayerObject, false);
		area->SetDamage(100);
	}

	// Live objects of that name, those marked for destruction left out.
	static int CountOf(const std::string& aName)
	{
		const std::vector<Ptr<GameObject>> objects = GameObjectManager::GetGameObjects();
		return static_cast<int>(std::ranges::count_if(objects,
			[&aName](Ptr<GameObject> anObject) { return anObject->GetName() == aName && !anObject->IsMarkedForDestroy(); }));
	}

	// How often the sound was asked for since the last take; the take forgets every sound heard.
	int TakeSoundCount(const std::string& aPath)
	{
		const int count = SoundCount(aPath);
		mySounds.clear();
		return count;
	}

	int SoundCount(const std::string& aPath) const
	{
		return static_cast<int>(std::ranges::count_if(mySounds, [&aPath](const SoundRequest& aSound) { return aSound.path == aPath; }));
	}

	std::vector<SoundRequest> mySounds;
};
