#pragma once

#include "Game/Engine/GO System/Component.h"

#include <cstdint>

// A crate that takes two blows: the first cracks it, the second breaks it in a puff of smoke and
// sometimes leaves a pickup. A swing counts once per frame, however many of its colliders it touches.
class Crate final : public Component
{
public:
	void OnHit();
	bool WasHitThisFrame() const;

private:
	void Break();

	int myHitsLeft = 2;
	std::uint32_t myLastHitFrame = 0;
};
