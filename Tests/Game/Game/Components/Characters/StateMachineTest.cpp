/*
 * Drives a state machine whose states are recorder components and compares the exact order of the
 * callbacks they log. Each case gets a fresh actor, optionally enters state 1, acts on the
 * machine, then has its log and final state checked. The log is static and shared by the cases, so
 * it is emptied around each actor's setup and life.
 */
#include "../../../Engine/GO System/ObjectModelFixture.h"

#include "Game/Game/Components/Characters/StateMachine.h"

#include <functional>
#include <string>
#include <vector>

namespace
{
	// Two recorded states, 1 and 2, and 0 as a "no state" id that has nothing to leave.
	class RecordedMachine final : public StateMachine
	{
	public:
		RecordedMachine()
			: StateMachine(0)
		{
		}

		void Start() override
		{
			Register<Recorder>(1);
			Register<Recorder2>(2);
		}

		void Update() override
		{
			// No component is registered for 0, so the argument is false until a first state has
			// been entered.
			SwitchToNextState(myCurrentState != 0);
		}
	};

	// An object "Actor" whose two recorders are the machine's states, all started, both states disabled.
	struct RecordedActor
	{
		RecordedActor()
		{
			CallbackLog::Reset();
			Ptr<GameObject> actor = GameObjectManager::CreateGameObject("Actor", {}, {});
			actor->AddComponent<Recorder>();
			actor->AddComponent<Recorder2>();
			machine = actor->AddComponent<RecordedMachine>();
			// This frame starts the components, and with them the machine's registration of its
			// states. The recorders are disabled only afterwards, and the entries all this logs
			// are thrown away.
			Frame();
			actor->GetComponent<Recorder>()->SetEnabled(false);
			actor->GetComponent<Recorder2>()->SetEnabled(false);
			CallbackLog::Take();
		}

		~RecordedActor()
		{
			CallbackLog::Reset();
		}

		void Frame()
		{
			objects.Update();
			objects.DestroyMarked();
			objects.Render();
		}

		Debugger debugger;
		GameObjectManager objects;
		Ptr<RecordedMachine> machine;
	};

	struct MachineCase
	{
		std::string name;
		bool startInFirstState;
		std::function<void(RecordedActor&)> act;
		Log expected;
		int state;
	};
}

TEST(StateMachineTest, SwitchesAsRequested)
{
	// The recorders were added before the machine and update first. A deferred switch therefore
	// comes after "Update Actor" and too late for "Update Actor2" in that frame, whereas an
	// immediate one made inside "Update Actor" still lets Recorder2 update.
	const std::vector<MachineCase> cases = {
		{ "the first switch leaves no state", false,
			[](RecordedActor& anActor) { anActor.machine->SetState(1, true); },
			{ "OnEnable Actor" }, 1 },
		{ "of two requests in a frame the last wins", false,
			[](RecordedActor& anActor)
			{
				anActor.machine->SetState(1, false);
				anActor.machine->SetState(2, false);
				anActor.Frame();
			},
			{ "OnEnable Actor2", "Render Actor2" }, 2 },
		{ "a deferred request waits for the machine's update", true,
			[](RecordedActor& anActor)
			{
				anActor.machine->SetState(2, false);
				// The marker proves that the deferred request itself logged nothing before the
				// frame ran.
				CallbackLog::Entries().push_back("requested");
				anActor.Frame();
			},
			{ "requested", "Update Actor", "OnDisable Actor", "OnEnable Actor2", "Render Actor2" }, 2 },
		{ "the current state asked for again is not entered again", true,
			[](RecordedActor& anActor)
			{
				anActor.machine->SetState(1, true);
				anActor.Frame();
			},
			{ "Update Actor", "Render Actor" }, 1 },
		{ "an immediate request from a state's update leaves it before returning", true,
			[](RecordedActor& anActor)
			{
				CallbackLog::Hooks()["Update Actor"] = [machine = anActor.machine](Component&) mutable
				{
					machine->SetState(2, true);
					CallbackLog::Entries().push_back("rest of Update Actor");
				};
				anActor.Frame();
			},
			{ "Update Actor", "OnDisable Actor", "OnEnable Actor2", "rest of Update Actor", "Update Actor2",
				"Render Actor2" }, 2 },
	};
	for (const MachineCase& machineCase : cases)
	{
		SCOPED_TRACE(machineCase.name);
		RecordedActor actor;
		if (machineCase.startInFirstState)
		{
			actor.machine->SetState(1, true);
			// Drops the entry for entering state 1, so the expected log begins with the case's own
			// action.
			CallbackLog::Take();
		}
		machineCase.act(actor);
		EXPECT_EQ(CallbackLog::Take(), machineCase.expected);
		EXPECT_EQ(actor.machine->GetState(), machineCase.state);
		// A next state equal to the current one shows that no request is left pending.
		EXPECT_EQ(actor.machine->GetNextState(), machineCase.state);
	}
}
