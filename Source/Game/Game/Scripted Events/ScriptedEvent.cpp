/*
 * Owns its steps and walks them with one index that only moves forward and stops at the last step,
 * so it stays valid after the event finishes.
 */
#include "Game/Game/Scripted Events/ScriptedEvent.h"

void ScriptedEvent::AddStep(std::unique_ptr<ScriptedEventStep> aStep)
{
	mySteps.push_back(std::move(aStep));
}

void ScriptedEvent::Begin()
{
	if (!mySteps.empty())
	{
		mySteps[myCurrent]->Begin();
	}
}

void ScriptedEvent::Advance()
{
	if (mySteps.empty())
	{
		return;
	}
	bool done = mySteps[myCurrent]->Update();
	// If the first two of three steps finish at once, this call begins and updates the third too.
	while (done && myCurrent + 1 < mySteps.size())
	{
		++myCurrent;
		mySteps[myCurrent]->Begin();
		done = mySteps[myCurrent]->Update();
	}
	myLastStepDone = done;
}

bool ScriptedEvent::IsFinished() const
{
	return mySteps.empty() || myLastStepDone;
}
