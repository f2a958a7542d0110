#pragma once

#include "Game/Engine/GO System/Component.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/Other/Ptr.h"

#include <unordered_map>

// Switches between mutually exclusive state components on its own object: exactly one is enabled,
// and entering or leaving one is enabling or disabling it. The player's and the enemies' machines
// share this; each fills the table in its Start and decides in its Update whether the current id
// has a component to leave.
class StateMachine : public Component
{
public:
	// The last request before the next switch wins. Immediately switches before returning, so a
	// state asking from its own Update has been left (its OnDisable has run) when the call returns.
	void SetState(const int& anId, const bool& anImmediately);
	int GetState() const;
	int GetNextState() const;

protected:
	explicit StateMachine(const int& aNextState);

	template <typename TState>
	void Register(const int& anId);
	// Nothing happens when the requested id is the current one (its OnEnable does not run again) or
	// before the machine has started.
	void SwitchToNextState(const bool& aLeaveCurrent);

	int myCurrentState = 0;
	int myNextState;

private:
	std::unordered_map<int, Ptr<Component>> myStates;
};

template <typename TState>
void StateMachine::Register(const int& anId)
{
	myStates[anId] = GetGameObject()->GetComponent<TState>().template StaticCast<Component>();
}
