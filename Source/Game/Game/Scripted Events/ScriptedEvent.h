#pragma once

#include "Game/Game/Scripted Events/ScriptedEventStep.h"

#include <cstdint>
#include <memory>
#include <vector>

// An ordered list of steps, run one after the other; a step that finishes hands over to the next
// in the same frame.
class ScriptedEvent
{
public:
	void AddStep(std::unique_ptr<ScriptedEventStep> aStep);

	// Begins the first step; an event without steps has nothing to begin.
	void Begin();
	// Updates the running step and moves on through every step that finishes this frame.
	void Advance();
	// An event without steps is finished at once; otherwise the last step reported done in the last
	// Advance, so its Update runs only once a frame.
	bool IsFinished() const;

private:
	std::vector<std::unique_ptr<ScriptedEventStep>> mySteps;
	std::uint32_t myCurrent = 0;
	bool myLastStepDone = false;
};
