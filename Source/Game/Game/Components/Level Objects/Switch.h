#pragma once

#include "Game/Engine/GO System/Component.h"
#include "Game/Engine/Other/Ptr.h"

#include <cstdint>
#include <limits>

class Gate;

// A rune post that opens its gate: a blow lights it for two seconds and, unless it is already lit or
// its gate open, sends a magic trail to the gate, which opens when the trail arrives. Blows on a lit
// switch only keep it lit.
class Switch final : public Component
{
public:
	void Start() override;
	void Update() override;

	// False for a second blow in the same frame, which changes nothing.
	bool OnHit();
	void OnTrailArrived();

	void SetGateId(const std::uint32_t& anId);
	std::uint32_t GetGateId() const;
	bool IsLit() const;

private:
	void SendTrail();
	void ShowLit(const bool& aLit);

	std::uint32_t myGateId = 0;
	Ptr<Gate> myGate;
	float myActiveTimer = 0.0f;
	float myActiveDuration = 2.0f;
	std::uint32_t myLastHitFrame = std::numeric_limits<std::uint32_t>::max();
};
