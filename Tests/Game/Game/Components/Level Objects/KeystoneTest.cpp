#include "LevelObjectFixture.h"

#include "Game/Game/Components/Level Objects/KeystonePrefab.h"

#include <string>
#include <vector>

using CommonUtilities::Vector3f;

using KeystoneTest = LevelObjectTest;

// The keystone of level N sets the progress to N when the player comes within 200 units of it, in
// any direction; one from a level whose keystone was already carried home, or one in the hub, is
// gone at once, even with the player standing on it.
TEST_F(KeystoneTest, SetsTheProgressToItsLevel)
{
	struct Case
	{
		std::string level;
		int progressBefore;
		Vector3f fromPlayer;
		bool taken;
		bool removedAtStart;
		int progressAfter;
	};
	const Case cases[] = {
		{ "Level 1", 0, { 150.0f, 0.0f, 0.0f }, true, false, 1 },
		{ "Level 2", 0, { 0.0f, 199.0f, 0.0f }, true, false, 2 },
		{ "Level 3", 1, { 0.0f, 0.0f, -199.5f }, true, false, 3 },
		{ "Level 2", 1, { 201.0f, 0.0f, 0.0f }, false, false, 1 },
		{ "Level 3", 2, { 120.0f, 120.0f, 120.0f }, false, false, 2 },
		{ "Level 1", 1, {}, false, true, 1 },
		{ "Level 2", 3, {}, false, true, 3 },
		{ "Hub", 0, {}, false, true, 0 },
	};
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.level + " with progress " + std::to_string(testCase.progressBefore));
		Level::GetName() = testCase.level;
		Statistic(PlayerStatsKey::KeystoneProgress) = testCase.progressBefore;
		Statistic(PlayerStatsKey::CollectedKeystone) = -1;
		const Vector3f place = myPlayerObject->GetTransform()->GetWorldPosition() + testCase.fromPlayer;
		Ptr<GameObject> keystone = GameObjectManager::Instantiate<KeystonePrefab>(place, {}).StaticCast<GameObject>();
		Frame();
		EXPECT_EQ(keystone.Expired(), testCase.removedAtStart || testCase.taken);
		EXPECT_EQ(Statistic(PlayerStatsKey::KeystoneProgress), testCase.progressAfter);
		EXPECT_EQ(Statistic(PlayerStatsKey::CollectedKeystone), testCase.taken ? testCase.progressAfter : -1);
		const std::vector<SoundRequest> expected = { { "Sound/Pickup_01.wav", place, 0.5f, 1.0f } };
		EXPECT_EQ(TakeSounds("Sound/Pickup_01.wav"), testCase.taken ? expected : std::vector<SoundRequest>());
		if (!keystone.Expired())
		{
			keystone->Destroy();
			Frame();
		}
	}
}
