#pragma once

// Stand-in: a crystal that breaks in stages; it only holds the stage it starts at.

#include "Game/Engine/GO System/Component.h"

class CurrencyCrystal final : public Component
{
public:
	void SetStage(const int& aStage) { myStage = aStage; }
	int GetStage() const { return myStage; }

private:
	int myStage = 0;
};
