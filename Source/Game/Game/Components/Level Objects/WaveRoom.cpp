/*
 * Moves a room from Waiting to Running when the player enters, and to Done when a newly sent wave
 * leaves no live enemy. Gates and spawners are kept as ids and looked up in the level's lists at
 * each use, so an expired one is passed over. Update does the rest through the list of live
 * enemies, which SendWave fills.
 */
#include "Game/Game/Components/Level Objects/WaveRoom.h"

#include "Game/Engine/Components/Collider.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Game/Components/Characters/RemoveExpiredPtrs.h"
#include "Game/Game/Components/Level Flow/Level.h"
#include "Game/Game/Components/Level Objects/Gate.h"
#include "Game/Game/Components/Level Objects/Spawner.h"

namespace
{
	// Every live one of the level's objects with one of the ids, id by id, each in level order.
	template <typename T, typename TAction>
	void ForEachWithIds(std::vector<Ptr<T>>& someObjects, const std::vector<std::uint32_t>& someIds, const TAction& anAction)
	{
		for (const std::uint32_t id : someIds)
		{
			for (Ptr<T>& object : someObjects)
			{
				if (!object.Expired() && object->GetId() == id)
				{
					anAction(object);
				}
			}
		}
	}
}

// A wave starts in the very frame the last enemy of the one before is found gone.
void WaveRoom::Update()
{
	if (myState != WaveRoomState::Running)
	{
		return;
	}
	RemoveExpiredPtrs(myLiveEnemies);
	if (!myLiveEnemies.empty())
	{
		return;
	}
	SendWave();
	RemoveExpiredPtrs(myLiveEnemies);
	// Still empty right after sending means that no spawner gave a live enemy. A room without
	// spawners therefore ends in its first running frame.
	if (myLiveEnemies.empty())
	{
		myState = WaveRoomState::Done;
		SetGatesClosed(false);
	}
}

void WaveRoom::OnTriggerEnter(Ptr<Collider>& anOther)
{
	// A Running or Done room ignores the player, so gates opened at the end are not closed by
	// walking in again.
	if (myState != WaveRoomState::Waiting || anOther->GetGameObject()->GetName() != "Player")
	{
		return;
	}
	myState = WaveRoomState::Running;
	SetGatesClosed(true);
}

void WaveRoom::AddGate(const std::uint32_t& anId)
{
	myGateIds.push_back(anId);
}

void WaveRoom::AddSpawner(const std::uint32_t& anId)
{
	mySpawnerIds.push_back(anId);
}

const std::vector<std::uint32_t>& WaveRoom::GetGateIds() const
{
	return myGateIds;
}

const std::vector<std::uint32_t>& WaveRoom::GetSpawnerIds() const
{
	return mySpawnerIds;
}

int WaveRoom::GetState() const
{
	return myState;
}

void WaveRoom::SendWave()
{
	// An id listed twice makes its spawner send two enemies in one wave.
	ForEachWithIds(Level::GetSpawners(), mySpawnerIds, [this](Ptr<Spawner>& aSpawner) { myLiveEnemies.push_back(aSpawner->SpawnNext()); });
}

void WaveRoom::SetGatesClosed(const bool& aClosed) const
{
	ForEachWithIds(Level::GetGates(), myGateIds, [aClosed](Ptr<Gate>& aGate) { aClosed ? aGate->Close() : aGate->Open(); });
}
