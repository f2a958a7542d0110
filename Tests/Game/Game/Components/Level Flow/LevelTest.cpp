#include "../../../Engine/GO System/ObjectModelFixture.h"

#include "AssertionCatcher.h"

#include "CommonUtilities/Input/InputFocusStack.h"
#include "Engine/brin/settings/AssetPaths.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/Double Buffered Rendering/WindowManager.h"
#include "Game/Engine/Other/JsonParser.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Characters/PlayerStats.h"
#include "Game/Game/Components/Level Flow/Level.h"
#include "Game/Game/Components/Level Objects/LevelPortal.h"

#include <string>
#include <vector>

namespace
{
	constexpr const char* ourPopupName = "Ranged Attack Unlocked UI";
	// Near enough to portal 0 that the popup stays hidden.
	const CommonUtilities::Vector3f ourPlayerPosition(0.0f, 1200.0f, 0.0f);
}

// A player that lasts across the game scenes of one run, as the menu makes it, standing on a
// floor well above the height at which it would respawn, among the level's portals.
class LevelTest : public ObjectModelTest
{
protected:
	LevelTest() : mySavedAssetPaths(Vesk::ourAssetPaths)
	{
		Vesk::ourAssetPaths.engineAbsolute = TARNWICK_DATA_DIR "/";
		Ptr<GameObject> player = Create("Player");
		player->SetDestroyOnSceneChange(false);
		player->GetTransform()->SetWorldPosition(ourPlayerPosition);
		myStatistics = &player->AddComponent<PlayerStats>()->GetBlackboard();
		player->AddComponent<Player>();
	}

	~LevelTest() override
	{
		GameObjectManager::ClearScene(true);
		Vesk::ourAssetPaths = mySavedAssetPaths;
	}

	// A fresh game scene: the level, then its portals in document order, each with the effect
	// child that shows it open; Start runs in the frame after.
	std::vector<Ptr<LevelPortal>> Visit(const std::string& aLevelName, const std::vector<std::uint32_t>& someIndices)
	{
		GameObjectManager::ClearScene(false);
		Create("Level")->AddComponent<Level>();
		Level::GetName() = aLevelName;
		for (const std::uint32_t index : someIndices)
		{
			Ptr<GameObject> portal = Create("PortalLevel");
			portal->GetTransform()->SetWorldPosition(ourPlayerPosition);
			Create("")->GetTransform()->SetParent(portal->GetTransform());
			Ptr<LevelPortal> levelPortal = portal->AddComponent<LevelPortal>();
			levelPortal->SetDestination("Level " + std::to_string(index + 1), index);
			Level::GetPortals().push_back(levelPortal);
		}
		Frame();
		return Level::GetPortals();
	}

	static int PopupCount()
	{
		int count = 0;
		for (Ptr<GameObject>& object : GameObjectManager::GetGameObjects())
		{
			count += object->GetName() == ourPopupName ? 1 : 0;
		}
		return count;
	}

	CommonUtilities::InputFocusStack myFocus;
	JsonParser myParser;
	WindowManager myWindowManager;
	PlayerStats::Statistics* myStatistics = nullptr;

private:
	Vesk::AssetPaths mySavedAssetPaths;
};

// One run's hub visits, the keystones growing between them: each keystone opens the portal of the
// next index, and the first one brings the ranged-attack popup, on that visit only.
TEST_F(LevelTest, HubPortalsOpenByKeystonesAndThePopupComesOncePerRun)
{
	struct Case
	{
		int keystones;
		std::vector<bool> open;
		int popups;
	};
	const Case visits[] = {
		{ 0, { true, false, false, false, true }, 0 },
		{ 1, { true, true, false, false, true }, 1 },
		{ 1, { true, true, false, false, true }, 0 },
		{ 2, { true, true, true, false, true }, 0 },
		{ 3, { true, true, true, true, true }, 0 },
	};
	for (const Case& visit : visits)
	{
		myStatistics->Get<int>(PlayerStatsKey::KeystoneProgress) = visit.keystones;
		const std::vector<Ptr<LevelPortal>> portals = Visit("Hub", { 0, 1, 2, 3, 0 });
		for (std::size_t index = 0; index < portals.size(); ++index)
		{
			Ptr<LevelPortal> portal = portals[index];
			EXPECT_EQ(portal->IsOpen(), visit.open[index]) << visit.keystones << " keystones, portal " << index;
			EXPECT_EQ(portal->GetTransform()->GetChild(0)->GetGameObject()->IsActiveInHierarchy(), visit.open[index])
				<< visit.keystones << " keystones, portal " << index << ": its effect";
		}
		EXPECT_EQ(PopupCount(), visit.popups) << visit.keystones << " keystones";
		EXPECT_EQ(myStatistics->Get<bool>(PlayerStatsKey::RangedAttackUnlocked), visit.keystones >= 1);
	}
}

// Outside the hub the keystones open nothing and unlock nothing: every portal keeps the open state
// it was built with.
TEST_F(LevelTest, OtherLevelsLeaveTheirPortalsAndTheRangedAttackAlone)
{
	myStatistics->Get<int>(PlayerStatsKey::KeystoneProgress) = 0;
	for (const std::string level : { "Level 1", "Level 2", "Level 3", "" })
	{
		for (Ptr<LevelPortal>& portal : Visit(level, { 0, 2 }))
		{
			EXPECT_TRUE(portal->IsOpen()) << level;
		}
	}
	myStatistics->Get<int>(PlayerStatsKey::KeystoneProgress) = 2;
	Visit("Level 2", { 5 });
	EXPECT_EQ(PopupCount(), 0);
	EXPECT_FALSE(myStatistics->Get<bool>(PlayerStatsKey::RangedAttackUnlocked));
}

TEST_F(LevelTest, OneLevelAtATimeWhoseListsStartEmpty)
{
	Create("Level")->AddComponent<Level>();
	EXPECT_EQ(Level::GetName(), "");
	EXPECT_TRUE(Level::GetPortals().empty());
	EXPECT_TRUE(Level::GetGates().empty());
	EXPECT_TRUE(Level::GetSpawners().empty());
	EXPECT_ASSERTION(Create("Second Level")->AddComponent<Level>(), "ourInstance == nullptr");
}
