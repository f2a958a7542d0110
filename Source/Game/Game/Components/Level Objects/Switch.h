#pragma once

// Stand-in: a switch that opens a gate; it only holds the id of its gate.

#include "Game/Engine/GO System/Component.h"

class Switch final : public Component
{
public:
	void SetGateId(const int& anId) { myGateId = anId; }
	int GetGateId() const { return myGateId; }

private:
	int myGateId = 0;
};
