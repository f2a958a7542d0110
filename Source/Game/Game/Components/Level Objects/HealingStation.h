#pragma once

#include "Game/Engine/GO System/Component.h"

#include <cstdint>

// A tank of healing liquid: the first blow drains it and drops one health pickup; later blows find
// it empty. Only its children, the liquid and the glass, are drawn. A swing counts once per frame.
class HealingStation final : public Component
{
public:
	void Start() override;
	void OnHit();
	bool WasHitThisFrame() const;

private:
	bool myFull = true;
	std::uint32_t myLastHitFrame = 0;
};
