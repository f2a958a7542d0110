#include "Game/Game/Components/Characters/StateMachine.h"

StateMachine::StateMachine(const int& aNextState)
	: myNextState(aNextState)
{
}

void StateMachine::SetState(const int& anId, const bool& anImmediately)
{
	myNextState = anId;
	if (anImmediately)
	{
		Update();
	}
}

int StateMachine::GetState() const
{
	return myCurrentState;
}

int StateMachine::GetNextState() const
{
	return myNextState;
}

void StateMachine::SwitchToNextState(const bool& aLeaveCurrent)
{
	// Before its Start the table is empty: a request made then (a scene change in the frame the
	// character was made) waits for the first switch after it.
	if (myNextState == myCurrentState || !HasStarted())
	{
		return;
	}
	if (aLeaveCurrent)
	{
		myStates[myCurrentState]->SetEnabled(false);
	}
	// The state entered may ask for another at once from its OnEnable, which then is current.
	myCurrentState = myNextState;
	myStates[myCurrentState]->SetEnabled(true);
}
