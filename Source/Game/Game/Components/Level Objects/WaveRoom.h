#pragma once

#include "Game/Engine/GO System/Component.h"
#include "Game/Engine/Other/Ptr.h"

#include <cstdint>
#include <vector>

class GameObject;

struct WaveRoomState
{
	enum Id : int
	{
		Waiting = 0,
		Running,
		Done
	};
};

// A room that locks the player in when it first walks into the room's trigger: its gates close and
// each of its spawners sends one enemy a wave; a wave comes when the last one is gone, and once the
// spawners have nobody left the gates open for good.
class WaveRoom final : public Component
{
public:
	void Update() override;
	void OnTriggerEnter(Ptr<Collider>& anOther) override;

	void AddGate(const std::uint32_t& anId);
	void AddSpawner(const std::uint32_t& anId);
	const std::vector<std::uint32_t>& GetGateIds() const;
	const std::vector<std::uint32_t>& GetSpawnerIds() const;
	int GetState() const;

private:
	void SendWave();
	void SetGatesClosed(const bool& aClosed) const;

	WaveRoomState::Id myState = WaveRoomState::Waiting;
	std::vector<std::uint32_t> myGateIds;
	std::vector<std::uint32_t> mySpawnerIds;
	std::vector<Ptr<GameObject>> myLiveEnemies;
};
