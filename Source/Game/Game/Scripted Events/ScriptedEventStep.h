#pragma once

// One step of a scripted event: begun when the event reaches it, then updated once per logic frame
// until it reports that it is done.
class ScriptedEventStep
{
public:
	virtual ~ScriptedEventStep() = default;

	virtual void Begin() = 0;
	// True when the step is finished.
	virtual bool Update() = 0;
};
