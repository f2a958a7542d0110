#pragma once

// Stand-in: a gate that a switch or a wave room opens; it only holds its id.

#include "Game/Engine/GO System/Component.h"

class Gate final : public Component
{
public:
	void SetId(const int& anId) { myId = anId; }
	int GetId() const { return myId; }

private:
	int myId = 0;
};
