#pragma once

#include "Game/Engine/GO System/Component.h"

#include <cstdint>
#include <string>

// A gate between the hub and a level. Walking into its trigger while it is open fades the screen to
// black, names its destination as the next level and rebuilds the game scene for it. It fires once
// per scene; its child 0 is the effect that shows it open.
class LevelPortal : public Component
{
public:
	void SetDestination(const std::string& aDestination, const std::uint32_t& anIndex);
	// Shows or hides the effect to match.
	void SetOpen(const bool& anOpen);
	bool IsOpen() const;
	const std::uint32_t& GetIndex() const;
	const std::string& GetDestination() const;
	// Puts the player 100 units to this portal's left, facing away from it.
	void PlacePlayer();

	void OnTriggerEnter(Ptr<Collider>& anOther) override;

private:
	std::uint32_t ReturnIndex() const;

	std::string myDestination;
	std::uint32_t myIndex = 0;
	bool myUsed = false;
	bool myOpen = true;
};
