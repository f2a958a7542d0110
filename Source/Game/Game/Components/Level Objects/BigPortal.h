#pragma once

#include "Game/Engine/GO System/Component.h"

// The hub's way out: open once all three keystones are home, it then fades slowly to black and
// returns to the main menu. Open or closed is decided once, at Start; its first collider, which is
// its trigger, and its effect (child 0) follow.
class BigPortal : public Component
{
public:
	void Start() override;
	void OnTriggerEnter(Ptr<Collider>& anOther) override;

private:
	// Turns the first collider on or off; a portal without one says so and goes on.
	void EnableFirstCollider(const bool& anEnabled);

	// Also cleared when it fires, so it fires once even if its first collider is not the trigger.
	bool myOpen = false;
};
