#pragma once

#include "Game/Engine/GO System/Component.h"

// Decides each frame whether the player leads with a gamepad or with the keyboard and mouse: the
// device of the newest press wins, and with no pad connected it is always the keyboard.
class InputSourceResolver final : public Component
{
public:
	InputSourceResolver() = default;
	~InputSourceResolver() override = default;

	static bool IsUsingController();

	void Update() override;

private:
	static bool ourIsUsingController;
};
