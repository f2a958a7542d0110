#include "../../../Engine/GO System/ObjectModelFixture.h"

#include "Game/Game/Components/Characters/Player States/PlayerDeathState.h"
#include "Game/Game/Components/Characters/Player States/PlayerIntroState.h"
#include "Game/Game/Components/Characters/Player States/PlayerMeleeAttackState.h"
#include "Game/Game/Components/Characters/Player States/PlayerNextLevelState.h"
#include "Game/Game/Components/Characters/Player States/PlayerPickupState.h"
#include "Game/Game/Components/Characters/Player States/PlayerRangedAttackState.h"
#include "Game/Game/Components/Characters/Player States/PlayerRollAttackState.h"
#include "Game/Game/Components/Characters/Player States/PlayerRollState.h"
#include "Game/Game/Components/Characters/Player States/PlayerStunnedState.h"
#include "Game/Game/Components/Characters/Player States/PlayerWalkState.h"
#include "Game/Game/Components/Characters/PlayerStateMachine.h"

#include <map>
#include <string>
#include <vector>

namespace
{
	class PlayerStateMachineTest : public ObjectModelTest
	{
	protected:
		PlayerStateMachineTest()
		{
			myPlayer = Create("Player");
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
			myMachine = myPlayer->AddComponent<PlayerStateMachine>();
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

		// Started and activated, as a level scene leaves the player: the intro has handed over to Walk.
		void Activate()
		{
			Frame();
			myPlayer->SetActive(true);
			Frame();
		}

		Ptr<GameObject> myPlayer;
		Ptr<PlayerStateMachine> myMachine;
		std::map<int, Ptr<Component>> myStates;

	private:
		template <typename TState>
		void AddState(const int& anId)
		{
			myStates[anId] = myPlayer->AddComponent<TState>().template StaticCast<Component>();
		}
	};
}

TEST_F(PlayerStateMachineTest, PlayerStaysInactiveWithoutAStateUntilActivatedThenIntroHandsOverToWalk)
{
	for (int frame = 0; frame < 3; ++frame)
	{
		Frame();
	}
	EXPECT_FALSE(myPlayer->IsActiveInHierarchy());
	EXPECT_EQ(myMachine->GetState(), PlayerStateId::None);
	EXPECT_EQ(myMachine->GetNextState(), PlayerStateId::Intro);
	EXPECT_EQ(EnabledStates(), std::vector<int>{});

	myPlayer->SetActive(true);
	Frame();
	EXPECT_EQ(myMachine->GetState(), PlayerStateId::Walk);
	EXPECT_EQ(EnabledStates(), std::vector<int>{ PlayerStateId::Walk });
}

// The states that are not built yet either stay entered or hand straight back to Walk; either way
// exactly one state is enabled, the one the machine names. The states that play a clip need the
// whole player and are entered in their own tests.
TEST_F(PlayerStateMachineTest, EachIdEntersItsOwnState)
{
	Activate();
	const std::map<int, int> outcomes = {
		{ PlayerStateId::MeleeAttack, PlayerStateId::MeleeAttack },
		{ PlayerStateId::RangedAttack, PlayerStateId::Walk },
		{ PlayerStateId::Roll, PlayerStateId::Walk },
		{ PlayerStateId::RollAttack, PlayerStateId::Walk },
		{ PlayerStateId::Intro, PlayerStateId::Walk },
		{ PlayerStateId::NextLevel, PlayerStateId::Walk },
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

// A scene change in the frame the player was made asks for Walk before the machine has its table.
TEST_F(PlayerStateMachineTest, AnImmediateRequestBeforeStartWaitsForTheFirstSwitch)
{
	myMachine->SetState(PlayerStateId::Walk, true);
	EXPECT_EQ(myMachine->GetState(), PlayerStateId::None);

	Activate();
	EXPECT_EQ(myMachine->GetState(), PlayerStateId::Walk);
	EXPECT_EQ(EnabledStates(), std::vector<int>{ PlayerStateId::Walk });
}
