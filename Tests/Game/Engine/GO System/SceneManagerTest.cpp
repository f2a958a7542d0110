/*
 * Requests scene changes through the static LoadScene and ReloadScene, then runs the switch by
 * calling Update on the fixture's SceneManager. Recorded game objects log their callbacks, and
 * Take returns that log and empties it, so a test calls Take before the step it wants to examine.
 * SceneFrame runs the debugger, the scene manager and the object frame in that order, while a bare
 * Frame leaves a requested switch pending. The scene's overlay line is read back from the
 * debugger's column 0.
 */
#include "ObjectModelFixture.h"

#include "AssertionCatcher.h"
#include "EmptyScenes.h"
#include "CommonUtilities/Input/InputHandler.h"
#include "Game/Engine/GO System/SceneManager.h"

#include <memory>
#include <string>
#include <utility>

class SceneManagerTest : public ObjectModelTest
{
protected:
	SceneManagerTest()
	{
		// One step from the initial level turns the overlay on; while it is off, Log drops its
		// lines and SceneLines would find no scene line.
		myDebugger.CycleOverlayLevel();
		myScenes.Init(EmptyScenes());
	}

	// A logic frame as the game world runs it, with the overlay started afresh.
	void SceneFrame()
	{
		myDebugger.Update();
		myScenes.Update();
		Frame();
	}

	std::string CurrentSceneName()
	{
		return SceneManager::GetCurrentScene()->GetName();
	}

	// The lines the frame logged after the overlay's own statistics.
	std::string SceneLines()
	{
		// The cut falls on the newline that ends the "Draw Calls" line, so the result keeps a
		// leading newline, as in "\nScene: (2) Game". Without that line the whole column is
		// returned, and with nothing after it the result is empty.
		const std::string& column = myDebugger.GetColumnText(0);
		const std::size_t drawCalls = column.find("\nDraw Calls: ");
		const std::size_t after = drawCalls == std::string::npos ? 0 : column.find('\n', drawCalls + 1);
		return after == std::string::npos ? "" : column.substr(after);
	}

	// The overlay reads the keys that switch it.
	CommonUtilities::InputHandler myInput{ nullptr };
	SceneManager myScenes;
};

TEST_F(SceneManagerTest, InitCreatesTheThreeScenesAndLoadsThePreroll)
{
	EXPECT_EQ(CurrentSceneName(), "Preroll");
	EXPECT_EQ(SceneManager::GetCurrentScene()->GetIndex(), 0);

	const char* names[] = { "Preroll", "Menu", "Game" };
	// The loop index doubles as the expected scene index. The first pass requests Preroll while it
	// is already current.
	for (int index = 0; index < 3; ++index)
	{
		SceneManager::LoadScene(names[index]);
		SceneFrame();
		EXPECT_EQ(CurrentSceneName(), names[index]);
		EXPECT_EQ(SceneManager::GetCurrentScene()->GetIndex(), index);
	}
	EXPECT_EQ(SceneLines(), "\nScene: (2) Game");
}

TEST_F(SceneManagerTest, SwitchHappensAtTheNextUpdateAndKeepsSurvivorsInFront)
{
	Ptr<GameObject> player = CreateRecorded("Player");
	player->SetDestroyOnSceneChange(false);
	Ptr<GameObject> crate = CreateRecorded("Crate");
	Ptr<GameObject> hidden = CreateRecorded("Hidden");
	// An inactive object is destroyed without OnDisable or OnDestroy in the log: "~ Hidden" is its
	// sole entry below.
	hidden->SetActive(false);
	Ptr<GameObject> lamp = CreateRecorded("Lamp");
	lamp->SetDestroyOnSceneChange(false);
	SceneFrame();
	Take();

	SceneManager::LoadScene("Menu");
	Frame();
	EXPECT_EQ(CurrentSceneName(), "Preroll");
	EXPECT_FALSE(crate.Expired());
	Take();

	// Creating an object from inside the callback puts its Awake and OnEnable between Player's and
	// Lamp's OnSceneLoaded. Its Start waits for the next Frame.
	Hook("OnSceneLoaded Player", [](Component&)
		{
			CallbackLog::Hooks().clear();
			CreateRecorded("Menu Object");
		});
	myScenes.Update();
	EXPECT_EQ(Take(), (Log{ "OnDisable Crate", "OnDestroy Crate", "~ Crate", "~ Hidden",
		"OnSceneUnloaded Player", "OnSceneUnloaded Lamp",
		"OnSceneLoaded Player", "Awake Menu Object", "OnEnable Menu Object", "OnSceneLoaded Lamp" }));
	EXPECT_EQ(CurrentSceneName(), "Menu");
	EXPECT_TRUE(crate.Expired());
	EXPECT_TRUE(hidden.Expired());

	// The survivors keep their order ahead of what came after them.
	Frame();
	EXPECT_EQ(Take(), (Log{ "Start Menu Object", "Update Player", "Update Lamp", "Update Menu Object",
		"Render Player", "Render Lamp", "Render Menu Object" }));
}

TEST_F(SceneManagerTest, OfSeveralRequestsInOneFrameTheLastCounts)
{
	Ptr<GameObject> survivor = CreateRecorded("S");
	survivor->SetDestroyOnSceneChange(false);
	Take();

	SceneManager::LoadScene("Game");
	SceneManager::LoadScene("Menu");
	myScenes.Update();
	EXPECT_EQ(CurrentSceneName(), "Menu");
	EXPECT_EQ(Take(), (Log{ "OnSceneUnloaded S", "OnSceneLoaded S" }));

	// The request was used up by the first Update, so a second one must not unload or load again.
	myScenes.Update();
	EXPECT_EQ(Take(), Log{});
}

TEST_F(SceneManagerTest, UnknownSceneNameFailsAndKeepsTheRequest)
{
	SceneManager::LoadScene("Game");
	// Names match by case and in full: "game" and the prefix "Gam" both fail, and the pending
	// request for "Game" survives them.
	EXPECT_ASSERTION(SceneManager::LoadScene("game"), "false");
	EXPECT_ASSERTION(SceneManager::LoadScene("Gam"), "false");
	myScenes.Update();
	EXPECT_EQ(CurrentSceneName(), "Game");

	EXPECT_ASSERTION(SceneManager::LoadScene("Credits"), "false");
	myScenes.Update();
	EXPECT_EQ(CurrentSceneName(), "Game");
}

TEST_F(SceneManagerTest, ReloadRunsTheWholeSwitchOnTheCurrentScene)
{
	SceneManager::LoadScene("Game");
	SceneFrame();
	Ptr<GameObject> sceneObject = CreateRecorded("Rock");
	Ptr<GameObject> survivor = CreateRecorded("Player");
	survivor->SetDestroyOnSceneChange(false);
	SceneFrame();
	Take();

	SceneManager::ReloadScene();
	// The switch comes before Frame, so Player's Update and Render follow its reload callbacks
	// within the same log.
	SceneFrame();
	EXPECT_EQ(CurrentSceneName(), "Game");
	EXPECT_TRUE(sceneObject.Expired());
	EXPECT_EQ(Take(), (Log{ "OnDisable Rock", "OnDestroy Rock", "~ Rock", "OnSceneUnloaded Player", "OnSceneLoaded Player",
		"Update Player", "Render Player" }));
	EXPECT_EQ(SceneLines(), "\nScene: (2) Game");
}

TEST_F(SceneManagerTest, ManagerIsASingleton)
{
	EXPECT_EQ(SceneManager::GetInstance(), &myScenes);
	EXPECT_ASSERTION(SceneManager second, "ourInstance == nullptr");
}
