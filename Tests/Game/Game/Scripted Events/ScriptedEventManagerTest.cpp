#include "../../Engine/GO System/ObjectModelFixture.h"

#include "AssertionCatcher.h"
#include "EmptyScene.h"
#include "CommonUtilities/Input/InputHandler.h"
#include "Game/Engine/GO System/SceneManager.h"
#include "Game/Game/Scripted Events/ScriptedEventManager.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
	// Logs "Begin <name>", "Update <name>" and "~<name>"; finishes on its given update, then stays
	// finished. An optional call runs on each update.
	class LoggedStep : public ScriptedEventStep
	{
	public:
		LoggedStep(Log& aLog, std::string aName, const int aFinishingUpdate, std::function<void()> anOnUpdate)
			: myLog(aLog), myName(std::move(aName)), myFinishingUpdate(aFinishingUpdate), myOnUpdate(std::move(anOnUpdate))
		{
		}

		~LoggedStep() override { myLog.push_back("~" + myName); }

		void Begin() override { myLog.push_back("Begin " + myName); }

		bool Update() override
		{
			myLog.push_back("Update " + myName);
			if (myOnUpdate)
			{
				myOnUpdate();
			}
			return ++myUpdates >= myFinishingUpdate;
		}

	private:
		Log& myLog;
		std::string myName;
		int myFinishingUpdate;
		int myUpdates = 0;
		std::function<void()> myOnUpdate;
	};

	struct StepPlan
	{
		StepPlan(std::string aName, const int aFinishingUpdate, std::function<void()> anOnUpdate = {})
			: name(std::move(aName)), finishingUpdate(aFinishingUpdate), onUpdate(std::move(anOnUpdate))
		{
		}

		std::string name;
		int finishingUpdate;
		std::function<void()> onUpdate;
	};
}

class ScriptedEventManagerTest : public ObjectModelTest
{
protected:
	void Add(const std::vector<StepPlan>& somePlans)
	{
		auto scriptedEvent = std::make_unique<ScriptedEvent>();
		for (const StepPlan& plan : somePlans)
		{
			scriptedEvent->AddStep(std::make_unique<LoggedStep>(myLog, plan.name, plan.finishingUpdate, plan.onUpdate));
		}
		ScriptedEventManager::Add(std::move(scriptedEvent));
	}

	// The log of one manager update.
	Log Update()
	{
		myLog.clear();
		ScriptedEventManager::Update();
		return std::exchange(myLog, {});
	}

	Log myLog;
	ScriptedEventManager myManager;
};

// A step that finishes hands over to the next in the same frame, so quick steps chain; the last
// step is updated once per frame, and the event goes (with its steps) in the frame it finishes.
TEST_F(ScriptedEventManagerTest, StepsChainWithinAFrameAndTheLastRunsOncePerFrame)
{
	Add({ { "a", 1 }, { "b", 1 }, { "c", 3 } });
	EXPECT_EQ(std::exchange(myLog, {}), Log({ "Begin a" }));

	EXPECT_EQ(Update(), Log({ "Update a", "Begin b", "Update b", "Begin c", "Update c" }));
	EXPECT_EQ(Update(), Log({ "Update c" }));
	EXPECT_EQ(Update(), Log({ "Update c", "~a", "~b", "~c" }));
	EXPECT_EQ(Update(), Log());
}

TEST_F(ScriptedEventManagerTest, FinishedEventsLeaveAndTheOthersKeepTheirOrder)
{
	Add({ { "long1", 3 } });
	Add({ { "quick", 1 } });
	Add({ { "long2", 2 } });
	myLog.clear();

	EXPECT_EQ(Update(), Log({ "Update long1", "Update quick", "Update long2", "~quick" }));
	EXPECT_EQ(Update(), Log({ "Update long1", "Update long2", "~long2" }));
	EXPECT_EQ(Update(), Log({ "Update long1", "~long1" }));
}

// An event without steps has nothing to run: it is skipped and dropped, and the events around it
// still run.
TEST_F(ScriptedEventManagerTest, AnEventWithoutStepsIsDroppedUnrun)
{
	Add({});
	Add({ { "after", 2 } });
	myLog.clear();

	EXPECT_EQ(Update(), Log({ "Update after" }));
	EXPECT_EQ(Update(), Log({ "Update after", "~after" }));
}

// A step may start another event: it begins at once and runs from the next frame on.
TEST_F(ScriptedEventManagerTest, AnEventAddedByAStepRunsFromTheNextFrame)
{
	bool added = false;
	Add({ { "spawner", 2, [&] {
		if (!added)
		{
			added = true;
			Add({ { "spawned", 1 } });
		}
	} } });
	myLog.clear();

	EXPECT_EQ(Update(), Log({ "Update spawner", "Begin spawned" }));
	EXPECT_EQ(Update(), Log({ "Update spawner", "Update spawned", "~spawner", "~spawned" }));
}

TEST_F(ScriptedEventManagerTest, ClearDeletesEveryEvent)
{
	Add({ { "a", 5 }, { "b", 1 } });
	Add({ { "c", 5 } });
	myLog.clear();

	ScriptedEventManager::Clear();
	EXPECT_EQ(std::exchange(myLog, {}), Log({ "~a", "~b", "~c" }));
	EXPECT_EQ(Update(), Log());
}

TEST_F(ScriptedEventManagerTest, ASceneChangeClearsTheEvents)
{
	CommonUtilities::InputHandler input{ nullptr };
	SceneManager scenes;
	scenes.Init(MakeEmptyScenes());
	Add({ { "cutscene", 5 } });
	myLog.clear();

	SceneManager::LoadScene("Menu");
	scenes.Update();
	EXPECT_EQ(std::exchange(myLog, {}), Log({ "~cutscene" }));
}

TEST_F(ScriptedEventManagerTest, IsASingleton)
{
	EXPECT_ASSERTION(ScriptedEventManager second, "ourInstance == nullptr");
}
