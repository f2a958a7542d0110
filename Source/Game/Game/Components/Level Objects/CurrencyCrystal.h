#pragma once

#include "Game/Engine/GO System/Component.h"

#include <cstdint>

// A crystal that breaks in stages, whole, cracked and broken, dropping five coins at each accepted
// blow. A swing counts once per frame; a broken crystal stays in the level and ignores blows.
class CurrencyCrystal final : public Component
{
public:
	void OnHit();
	bool WasHitThisFrame() const;
	// Stages past the last count as broken.
	void SetStage(const int& aStage);
	int GetStage() const;

private:
	void EnterStage();

	int myStage = 0;
	std::uint32_t myLastHitFrame = 0;
};
