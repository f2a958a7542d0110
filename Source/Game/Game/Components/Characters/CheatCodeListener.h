#pragma once

#include "CommonUtilities/Input/XInputButton.h"
#include "Game/Engine/GO System/Component.h"
#include "Game/Engine/Other/Event.h"

// Watches for the developers' ten-input sequence, each input a key or its pad button, and raises
// its event when the last one is matched. A wrong press starts the sequence over.
class CheatCodeListener final : public Component
{
public:
	CheatCodeListener();
	~CheatCodeListener() override;
	CheatCodeListener(const CheatCodeListener&) = delete;
	CheatCodeListener& operator=(const CheatCodeListener&) = delete;

	Event<>& GetOnCompleted() { return myOnCompleted; }

	// Advances on a press of either the key or the button, restarts on any other press and waits
	// through frames without a press.
	void CheckStep(const int& anExpectedKey, const CommonUtilities::XInputButton& anExpectedButton);

	void Update() override;

private:
	static CheatCodeListener* ourInstance;

	int myStep = 0;
	Event<> myOnCompleted;
};
