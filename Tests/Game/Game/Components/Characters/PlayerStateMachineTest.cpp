#include "PlayerFixture.h"

#include <map>
#include <string>
#include <vector>

// The golem player as its prefab leaves it, before any scene has activated it.
class PlayerStateMachineTest : public PlayerTest
{
protected:
	PlayerStateMachineTest()
		: PlayerTest(false)
	{
		AddState<PlayerWalkState>(PlayerStateId::Walk);
		AddState<PlayerStunnedState>(PlayerStateId::Stunned);
		AddState<PlayerDeathState>(PlayerStateId::Death);
		AddState<PlayerMeleeAttackState>(PlayerStateId::MeleeAttack);
		AddState<PlayerRangedAttackState>(PlayerStateId::RangedAttack);
		AddState<PlayerRollState>(PlayerStateId::Roll);
		AddState<PlayerRollAttackState>(PlayerStateId::RollAttack);
		AddState<PlayerPickupState>(PlayerStateId::Pickup);
		AddState<PlayerNextLevelState>(PlayerStateId::NextLevel);
		AddState<PlayerIntroState>(PlayerStateId::Intro);
		myMachine = myPlayer->GetStateMachine();
	}

	// The ids whose state components are enabled.
	std::vector<int> EnabledStates()
	{
		std::vector<int> enabled;
		for (auto& [id, state] : myStates)
		{
			if (state->IsEnabled())
			{
				enabled.push_back(id);
			}
		}
		return enabled;
	}

	Ptr<PlayerStateMachine> myMachine;
	std::map<int, Ptr<Component>> myStates;

private:
	template <typename TState>
	void AddState(const int& anId)
	{
		myStates[anId] = myPlayerObject->GetComponent<TState>().template StaticCast<Component>();
	}
};

TEST_F(PlayerStateMachineTest, PlayerStaysInactiveWithoutAStateUntilActivatedThenPlaysTheIntro)
{
	for (int frame = 0; frame < 3; ++frame)
	{
		Frame();
	}
	EXPECT_FALSE(myPlayerObject->IsActiveInHierarchy());
	EXPECT_EQ(myMachine->GetState(), PlayerStateId::None);
	EXPECT_EQ(myMachine->GetNextState(), PlayerStateId::Intro);
	EXPECT_EQ(EnabledStates(), std::vector<int>{});

	myPlayerObject->SetActive(true);
	Frame();
	EXPECT_EQ(myMachine->GetState(), PlayerStateId::Intro);
	EXPECT_EQ(EnabledStates(), std::vector<int>{ PlayerStateId::Intro });
}

// Whatever a state does once entered, exactly one state is enabled, the one the machine names. The
// states that are not built yet hand straight back to Walk; the others stay until they are over.
TEST_F(PlayerStateMachineTest, EachIdEntersItsOwnState)
{
	Activate();
	const std::map<int, int> outcomes = {
		{ PlayerStateId::MeleeAttack, PlayerStateId::MeleeAttack },
		{ PlayerStateId::RangedAttack, PlayerStateId::RangedAttack },
		{ PlayerStateId::Roll, PlayerStateId::Roll },
		{ PlayerStateId::RollAttack, PlayerStateId::RollAttack },
		{ PlayerStateId::Stunned, PlayerStateId::Stunned },
		{ PlayerStateId::Death, PlayerStateId::Death },
		{ PlayerStateId::Intro, PlayerStateId::Intro },
		{ PlayerStateId::NextLevel, PlayerStateId::Walk },
		{ PlayerStateId::Pickup, PlayerStateId::Pickup },
	};
	for (const auto& [requested, reached] : outcomes)
	{
		SCOPED_TRACE("state " + std::to_string(requested));
		myMachine->SetState(PlayerStateId::Walk, true);
		myMachine->SetState(requested, true);
		EXPECT_EQ(myMachine->GetState(), reached);
		EXPECT_EQ(EnabledStates(), std::vector<int>{ reached });
		Frame();
		EXPECT_EQ(myMachine->GetState(), reached);
	}
}

// A scene change in the frame the player was made asks for Walk before the machine has its table:
// nothing switches then, and the first activation still plays the intro.
TEST_F(PlayerStateMachineTest, AnImmediateRequestBeforeStartWaitsForTheFirstSwitch)
{
	myMachine->SetState(PlayerStateId::Walk, true);
	EXPECT_EQ(myMachine->GetState(), PlayerStateId::None);

	Frame();
	myPlayerObject->SetActive(true);
	Frame();
	EXPECT_EQ(myMachine->GetState(), PlayerStateId::Intro);
	EXPECT_EQ(EnabledStates(), std::vector<int>{ PlayerStateId::Intro });
}
