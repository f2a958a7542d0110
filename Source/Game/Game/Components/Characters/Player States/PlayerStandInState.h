#pragma once

// Stand-in: the shared body of the player's states that are not built yet; each of them is replaced
// whole by its real state, and this goes with the last.

#include "Game/Engine/GO System/Component.h"

class PlayerStandInState : public Component
{
public:
	// Disables the state, as every player state does, until the machine enters it.
	void Start() override;
	// A state that leaves at once asks for Walk immediately, as an intro or a next-level sequence
	// does when it ends.
	void OnEnable() override;

protected:
	explicit PlayerStandInState(const bool& aLeavesAtOnce);

private:
	bool myLeavesAtOnce;
};
