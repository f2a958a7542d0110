#pragma once

#include "CommonUtilities/Math/Vector3.h"
#include "Game/Engine/GO System/Component.h"
#include "Game/Engine/Other/Ptr.h"

#include <cstdint>
#include <limits>

class GameObject;

// A barrier the player buys through: a blow with enough currency pays its price once and sinks it
// for good over four seconds; a blow with too little shows the price on screen for a moment. Once
// paid, blows only flash it and sound.
class CurrencyGate final : public Component
{
public:
	void Start() override;
	void Update() override;

	void OnHit();

	bool IsPaid() const;
	// The on-screen price while it shows.
	const Ptr<GameObject>& GetPrompt() const;

private:
	void ShowPrompt();

	static constexpr float ourSinkDepth = 410.0f;
	static constexpr float ourSinkRate = 0.25f;

	int myCost = 500;
	bool myOpening = false;
	bool myPaid = false;
	float myProgress = 0.0f;
	CommonUtilities::Vector3f myOpenPosition;
	CommonUtilities::Vector3f myClosedPosition;
	Ptr<GameObject> myPrompt;
	std::uint32_t myLastHitFrame = std::numeric_limits<std::uint32_t>::max();
};
