#pragma once

// Stand-in: an enemy; it only holds its level.

#include "Game/Engine/GO System/Component.h"

class Enemy final : public Component
{
public:
	void SetLevel(const int& aLevel) { myLevel = aLevel; }
	int GetLevel() const { return myLevel; }

private:
	int myLevel = 0;
};
