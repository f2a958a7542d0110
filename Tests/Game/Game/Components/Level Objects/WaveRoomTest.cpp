#include "GateFixture.h"

#include "Game/Game/Components/Enemies/Enemy.h"
#include "Game/Game/Components/Enemies/EnemyKind.h"
#include "Game/Game/Components/Enemies/EnemyStat.h"
#include "Game/Game/Components/Enemies/EnemyStats.h"
#include "Game/Game/Components/Level Objects/Spawner.h"
#include "Game/Game/Components/Level Objects/SpawnerPrefab.h"
#include "Game/Game/Components/Level Objects/WaveRoom.h"
#include "Game/Game/Components/Level Objects/WaveRoomPrefab.h"

#include <utility>

using CommonUtilities::Vector3f;

namespace
{
	const Vector3f ourRoomSpot(0.0f, PlayerTest::ourFloorTop, 1500.0f);
	const Vector3f ourOutside(0.0f, PlayerTest::ourFloorTop, 0.0f);
	constexpr std::uint32_t ourEntrance = 10;
	constexpr std::uint32_t ourExit = 11;
}

// A room behind an entrance gate that a switch has opened, with a closed exit gate beyond it, and
// spawners inside.
class WaveRoomTest : public GateFixture
{
protected:
	WaveRoomTest()
	{
		myEntrance = MakeGate(ourEntrance, ourRoomSpot - Vector3f(0.0f, 0.0f, 700.0f));
		myExit = MakeGate(ourExit, ourRoomSpot + Vector3f(0.0f, 0.0f, 700.0f));
		Frame();
		myEntrance->Open();
		Frame(1.0f);
	}

	// Entries are (type, level).
	static void MakeSpawner(const std::uint32_t& anId, const float& anX, const std::vector<std::pair<std::uint32_t, std::uint32_t>>& someEntries)
	{
		Ptr<Spawner> spawner = GameObjectManager::Instantiate<SpawnerPrefab>(ourRoomSpot + Vector3f(anX, 0.0f, 0.0f), {})->GetComponent<Spawner>();
		spawner->SetId(anId);
		for (const auto& [type, level] : someEntries)
		{
			spawner->AddEnemy(type, level);
		}
		Level::GetSpawners().push_back(spawner);
	}

	Ptr<WaveRoom> MakeRoom(const std::vector<std::uint32_t>& someSpawners)
	{
		Ptr<GameObject> object = GameObjectManager::Instantiate<WaveRoomPrefab>(ourRoomSpot, {}).StaticCast<GameObject>();
		AddBox(*object.Raw(), { 1200.0f, 400.0f, 1200.0f })->SetTrigger(true);
		Ptr<WaveRoom> room = object->GetComponent<WaveRoom>();
		for (const std::uint32_t id : someSpawners)
		{
			room->AddSpawner(id);
		}
		for (const std::uint32_t id : { ourEntrance, ourExit, ourEntrance })
		{
			room->AddGate(id);
		}
		Frame();
		return room;
	}

	void WalkIn()
	{
		PlaceAt(ourRoomSpot);
		Frame();
	}

	static std::vector<Ptr<GameObject>> Enemies()
	{
		std::vector<Ptr<GameObject>> enemies;
		for (Ptr<GameObject>& object : GameObjectManager::GetGameObjects())
		{
			if ((object->GetName() == "Enemy Flying" || object->GetName() == "Enemy Grounded") && !object->IsMarkedForDestroy())
			{
				enemies.push_back(object);
			}
		}
		return enemies;
	}

	static void KillAll()
	{
		for (Ptr<GameObject>& enemy : Enemies())
		{
			enemy->Destroy();
		}
	}

	// The enemies standing, by name and, as they stand in the frame they came, by x place.
	static std::vector<std::string> Wave(const bool& aWithPlaces = true)
	{
		std::vector<std::string> wave;
		for (Ptr<GameObject>& enemy : Enemies())
		{
			const std::string place = " at " + std::to_string(static_cast<int>(enemy->GetTransform()->GetWorldPosition().x));
			wave.push_back(enemy->GetName() + (aWithPlaces ? place : ""));
		}
		return wave;
	}

	Ptr<Gate> myEntrance;
	Ptr<Gate> myExit;
};

// Two spawners holding three enemies and one send waves of two, one and one, each in smoke where
// its enemy appears, the next when the last of a wave is gone; then the room opens both its gates.
// Walking in closes the open entrance behind the player; the closed exit stays as it was.
TEST_F(WaveRoomTest, SendsWavesUntilItsSpawnersAreSpentThenOpensItsGates)
{
	MakeSpawner(1, -300.0f, { { 0, 0 }, { 1, 1 }, { 2, 2 } });
	MakeSpawner(2, 300.0f, { { 1, 0 } });
	Ptr<WaveRoom> room = MakeRoom({ 1, 2 });
	EXPECT_TRUE(Wave().empty()) << "nothing comes before the player";

	WalkIn();
	EXPECT_EQ(room->GetState(), WaveRoomState::Running);
	EXPECT_EQ(myEntrance->GetState(), GateState::Closing);
	EXPECT_EQ(myExit->GetState(), GateState::Closed);
	Frame();
	const std::vector<std::vector<std::string>> waves = {
		{ "Enemy Flying at -300", "Enemy Grounded at 300" },
		{ "Enemy Grounded at -300" },
		{ "Enemy Grounded at -300" },
	};
	for (const std::vector<std::string>& wave : waves)
	{
		SCOPED_TRACE(wave.front());
		EXPECT_EQ(Wave(), wave);
		EXPECT_EQ(CountOf("Spawner Particles"), static_cast<int>(wave.size())) << "one puff per enemy, in the frame it came";
		EXPECT_EQ(room->GetState(), WaveRoomState::Running);
		const std::vector<std::string> standing = Wave(false);
		Frame(1.0f);
		EXPECT_EQ(Wave(false), standing) << "no wave comes while one lasts";
		KillAll();
		Frame();
		Frame();
	}
	EXPECT_TRUE(Wave().empty());
	EXPECT_EQ(room->GetState(), WaveRoomState::Done);
	EXPECT_EQ(myEntrance->GetState(), GateState::Opening);
	EXPECT_EQ(myExit->GetState(), GateState::Opening);
}

// Each spawned enemy is its entry's kind at its entry's level, and knows it came from a spawner.
TEST_F(WaveRoomTest, SpawnedEnemiesTakeTheirEntrysLevel)
{
	MakeSpawner(1, -300.0f, { { 0, 2 } });
	MakeSpawner(2, 300.0f, { { 7, 1 } });
	MakeRoom({ 1, 2 });
	WalkIn();
	Frame();
	std::vector<Ptr<GameObject>> enemies = Enemies();
	ASSERT_EQ(enemies.size(), 2u);
	const int healths[] = { 200 + 200, 300 + 100 };
	for (std::size_t index = 0; index < enemies.size(); ++index)
	{
		Ptr<Enemy> enemy = enemies[index]->GetComponent<Enemy>();
		EXPECT_EQ(enemy->GetKind(), index == 0 ? EnemyKind::Flying : EnemyKind::Grounded);
		EXPECT_EQ(enemy->GetStats()->GetBlackboard().Get<int>(EnemyStat::MaxHealth), healths[index]);
		EXPECT_TRUE(enemy->IsFromSpawner());
	}
}

// An enemy that falls off the level ends its wave as a death would.
TEST_F(WaveRoomTest, AnEnemyThatFallsOffEndsItsWave)
{
	MakeSpawner(1, -300.0f, { { 1, 0 }, { 0, 0 } });
	Ptr<WaveRoom> room = MakeRoom({ 1 });
	WalkIn();
	Frame();
	ASSERT_EQ(Wave(), std::vector<std::string>{ "Enemy Grounded at -300" });
	Enemies().front()->GetTransform()->SetWorldPosition({ -300.0f, -50.0f, 1500.0f });
	for (int frame = 0; frame < 3; ++frame)
	{
		Frame();
	}
	EXPECT_EQ(Wave(false), std::vector<std::string>{ "Enemy Flying" });
	EXPECT_EQ(Statistic(PlayerStatsKey::Currency), 30) << "a fall is no kill";
}

// The wave comes in the frame that finds the last enemy of the one before gone: the frame after
// the one whose sweep took it, not later; one enemy of two gone brings nothing.
TEST_F(WaveRoomTest, TheNextWaveComesInTheFrameTheLastEnemyIsFoundGone)
{
	MakeSpawner(1, -300.0f, { { 1, 0 }, { 1, 0 } });
	MakeSpawner(2, 300.0f, { { 0, 0 }, { 0, 0 } });
	MakeRoom({ 1, 2 });
	WalkIn();
	Frame();
	ASSERT_EQ(Wave().size(), 2u);

	Enemies().front()->Destroy();
	Frame();
	Frame();
	EXPECT_EQ(Wave().size(), 1u);
	Enemies().front()->Destroy();
	Frame();
	EXPECT_TRUE(Wave().empty()) << "taken in this frame's sweep";
	Frame();
	EXPECT_EQ(Wave().size(), 2u);
}

// A room whose spawners have nobody, or that names none of the level's, shuts its gates as the
// player enters and opens them again at its next update; walking in again changes nothing.
TEST_F(WaveRoomTest, EmptySpawnersCloseAndReopenAtOnce)
{
	MakeSpawner(1, -300.0f, {});
	Ptr<WaveRoom> room = MakeRoom({ 1, 99 });
	WalkIn();
	Frame(0.0f);
	EXPECT_EQ(room->GetState(), WaveRoomState::Done);
	EXPECT_EQ(myEntrance->GetState(), GateState::Opening);
	EXPECT_EQ(myExit->GetState(), GateState::Opening);
	Frame(1.0f);

	PlaceAt(ourOutside);
	Frame();
	mySounds.clear();
	WalkIn();
	Frame();
	EXPECT_EQ(room->GetState(), WaveRoomState::Done);
	EXPECT_TRUE(myEntrance->IsOpen());
	EXPECT_TRUE(myExit->IsOpen());
	EXPECT_EQ(SoundCount("Sound/Gate.wav"), 0);
}

// Only the player starts the room: another body walking in changes nothing.
TEST_F(WaveRoomTest, OnlyThePlayerStartsIt)
{
	MakeSpawner(1, -300.0f, { { 1, 0 } });
	Ptr<WaveRoom> room = MakeRoom({ 1 });
	Ptr<GameObject> stranger = GameObjectManager::CreateGameObject("Enemy Grounded", ourOutside, {});
	Ptr<SphereCollider> body = stranger->AddComponent<SphereCollider>();
	body->SetRadius(40.0f);
	body->SetLayer(CollisionLayer::Enemies);
	Frame();
	stranger->GetTransform()->SetWorldPosition(ourRoomSpot + Vector3f(0.0f, 100.0f, 0.0f));
	Frame();
	Frame();
	EXPECT_EQ(room->GetState(), WaveRoomState::Waiting);
	EXPECT_TRUE(myEntrance->IsOpen());
}
