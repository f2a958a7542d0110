/*
 * Drives the activated player of the fixture through damage, healing, ammunition, currency,
 * falling, scene loads, melee hits and its own removal. Most tests run a table of cases on one
 * player, so each case first forces the state and writes the statistics it depends on. State and
 * statistics are checked straight after the call, while colour, movement and removal need a frame
 * first.
 */
#include "PlayerFixture.h"

#include "Game/Game/Components/Characters/AttackArea.h"

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using CommonUtilities::Vector3f;

namespace
{
	// One hit: the health is written once the state is entered, the expected health and state are
	// read right after the hit, and the flash after one more frame.
	struct DamageCase
	{
		std::string name;
		int state;
		int health;
		int expectedHealth;
		int expectedState;
		bool flashes;
	};

	// The change is a function so that healing and ammunition share one table; key names the
	// statistic that is both set beforehand and checked afterwards.
	struct ClampCase
	{
		std::string name;
		int state;
		PlayerStatsKey key;
		int start;
		std::function<void(Player&)> change;
		int expected;
	};

	// The gains are measured from 1 health and 0 ammunition, which the test sets before each load.
	struct SceneCase
	{
		std::string name;
		int sceneIndex;
		std::string level;
		bool introPending;
		int healthGained;
		int ammoGained;
		int expectedNextState;
	};
}

TEST_F(PlayerTest, TakeDamageCostsOneHealthStunsOrKillsAndFlashesUnlessGuarded)
{
	const std::vector<DamageCase> cases = {
		{ "walking", PlayerStateId::Walk, 3, 2, PlayerStateId::Stunned, true },
		{ "the last health", PlayerStateId::Walk, 1, 0, PlayerStateId::Death, true },
		{ "no health left", PlayerStateId::Walk, 0, 0, PlayerStateId::Walk, false },
		{ "swinging", PlayerStateId::MeleeAttack, 2, 1, PlayerStateId::Stunned, true },
		{ "picking up", PlayerStateId::Pickup, 3, 2, PlayerStateId::Stunned, true },
		{ "rolling", PlayerStateId::Roll, 3, 3, PlayerStateId::Roll, false },
		{ "roll attacking", PlayerStateId::RollAttack, 3, 2, PlayerStateId::Stunned, true },
		{ "stunned", PlayerStateId::Stunned, 3, 3, PlayerStateId::Stunned, false },
		{ "dead", PlayerStateId::Death, 3, 3, PlayerStateId::Death, false },
	};
	for (const DamageCase& damageCase : cases)
	{
		SCOPED_TRACE(damageCase.name);
		Enter(PlayerStateId::Walk);
		// Ten frames, a third of a second, let the flash of the case before fade; otherwise its
		// brightness would count for this one.
		for (int frame = 0; frame < 10; ++frame)
		{
			Frame();
		}
		ASSERT_EQ(Brightness(), 1.0f);
		Enter(damageCase.state);
		Statistic(PlayerStatsKey::Health) = damageCase.health;

		myPlayer->TakeDamage();
		EXPECT_EQ(Statistic(PlayerStatsKey::Health), damageCase.expectedHealth);
		EXPECT_EQ(State(), damageCase.expectedState);
		// The tint shows only in what a frame draws and hands over, so the colour cannot be read
		// straight after the hit.
		Frame();
		EXPECT_EQ(Brightness() > 1.0f, damageCase.flashes);
	}
}

TEST_F(PlayerTest, HealAndAmmunitionStopAtTheirMaximaOnly)
{
	// Only the upper end is clamped: 3 health healed by -5 gives -2. Death blocks healing but not
	// ammunition, which still goes from 2 to 3.
	const std::vector<ClampCase> cases = {
		{ "healing past the maximum", PlayerStateId::Walk, PlayerStatsKey::Health, 3, [](Player& aPlayer) { aPlayer.Heal(100); }, 6 },
		{ "a negative heal", PlayerStateId::Walk, PlayerStatsKey::Health, 3, [](Player& aPlayer) { aPlayer.Heal(-5); }, -2 },
		{ "healing the dead", PlayerStateId::Death, PlayerStatsKey::Health, 3, [](Player& aPlayer) { aPlayer.Heal(100); }, 3 },
		{ "ammunition past the maximum", PlayerStateId::Walk, PlayerStatsKey::Ammo, 2, [](Player& aPlayer) { aPlayer.AddAmmo(100); }, 7 },
		{ "negative ammunition", PlayerStateId::Walk, PlayerStatsKey::Ammo, 2, [](Player& aPlayer) { aPlayer.AddAmmo(-5); }, -3 },
		{ "ammunition for the dead", PlayerStateId::Death, PlayerStatsKey::Ammo, 2, [](Player& aPlayer) { aPlayer.AddAmmo(1); }, 3 },
	};
	for (const ClampCase& clampCase : cases)
	{
		SCOPED_TRACE(clampCase.name);
		Enter(PlayerStateId::Walk);
		Enter(clampCase.state);
		Statistic(clampCase.key) = clampCase.start;
		clampCase.change(*myPlayer.operator->());
		EXPECT_EQ(Statistic(clampCase.key), clampCase.expected);
	}
}

// Listeners read the new amount; no change, no event.
TEST_F(PlayerTest, CurrencyEventFollowsEveryNonZeroChange)
{
	std::vector<int> seen;
	myPlayer->GetOnCurrencyChanged()->Add([this, &seen] { seen.push_back(Statistic(PlayerStatsKey::Currency)); });

	myPlayer->AddCurrency(0);
	EXPECT_EQ(seen, std::vector<int>{});
	// The fixture starts with 30, so taking 500 leaves -470; currency has no floor at zero.
	myPlayer->AddCurrency(-500);
	EXPECT_EQ(seen, std::vector<int>{ -470 });
}

// A lost player (a height that is no number) is a fallen one.
TEST_F(PlayerTest, BelowTheWorldTheSceneRestartsWithThePlayerWalkingAndRefilled)
{
	// Height 0 still counts as inside the world. NaN compares false with every number, so a plain
	// test for below zero would miss it.
	const std::vector<std::pair<float, bool>> heights = { { 0.0f, false }, { -0.001f, true },
		{ std::numeric_limits<float>::quiet_NaN(), true } };
	for (const auto& [height, respawns] : heights)
	{
		SCOPED_TRACE("height " + std::to_string(height));
		// Unlike the fixture's own objects, this one is not kept across scene changes, so its
		// expiry shows that the respawn really asked for one.
		Ptr<GameObject> sceneObject = GameObjectManager::CreateGameObject("Scene Object", {}, {});
		Enter(PlayerStateId::Stunned);
		Statistic(PlayerStatsKey::Health) = 1;
		Statistic(PlayerStatsKey::Ammo) = 0;
		PlaceAt({ 0.0f, height, 0.0f });

		myPlayer->RespawnIfFallen();
		EXPECT_EQ(State(), respawns ? PlayerStateId::Walk : PlayerStateId::Stunned);
		EXPECT_EQ(Statistic(PlayerStatsKey::Health), respawns ? 6 : 1);
		EXPECT_EQ(Statistic(PlayerStatsKey::Ammo), respawns ? 7 : 0);
		if (respawns)
		{
			// The respawn only requests the change; the scene manager's update carries it out.
			ChangeScene();
			EXPECT_TRUE(sceneObject.Expired());
		}
		else
		{
			sceneObject->Destroy();
		}
		PlaceAt({ 0.0f, ourFloorTop, 0.0f });
		Frame();
	}
}

// The fall speed does not survive a respawn or a scene load: after either, a frame drops the player
// as little as the first frame of a fall from rest.
TEST_F(PlayerTest, RespawnAndSceneLoadStopTheFall)
{
	const std::vector<std::pair<std::string, std::function<void()>>> stops = {
		{ "respawn", [this] { PlaceAt({ 0.0f, -1.0f, 0.0f }); myPlayer->RespawnIfFallen(); } },
		{ "scene load", [this] { SetScene(0); } },
	};
	// The floor's contacts hold the player for one more frame.
	GameObjectManager::Find("Floor")->Destroy();
	Frame();
	const float rest = Height();
	Frame();
	// The drop of the first falling frame from rest is the yardstick for both stops below.
	const float firstDrop = rest - Height();
	ASSERT_GT(firstDrop, 0.0f);

	const float start = 20000.0f;
	for (const auto& [name, stop] : stops)
	{
		SCOPED_TRACE(name);
		PlaceAt({ 0.0f, start, 0.0f });
		for (int frame = 0; frame < 20; ++frame)
		{
			Frame();
		}
		// At the speed of the first frame, twenty frames would fall just twenty times as far.
		// Falling further proves that speed had built up, without which the check after the stop
		// would prove nothing.
		ASSERT_GT(start - Height(), 20.0f * firstDrop);

		stop();
		// The same starting height again, so the next frame's drop can be compared with the first;
		// leftover speed would make it larger.
		PlaceAt({ 0.0f, start, 0.0f });
		Frame();
		EXPECT_NEAR(start - Height(), firstDrop, 1e-2f);
	}
}

TEST_F(PlayerTest, SceneLoadRefillsAndAsksForTheHubSequenceOnlyInTheHub)
{
	// A refill needs both scene 0 and the name "Hub": the other level fails on the name, the menu
	// on the index. An intro still pending wins over the next level sequence.
	const std::vector<SceneCase> cases = {
		{ "the hub", 0, "Hub", false, 10, 10, PlayerStateId::NextLevel },
		{ "the hub before the intro", 0, "Hub", true, 10, 10, PlayerStateId::Intro },
		{ "another level", 0, "Level 1", false, 0, 0, PlayerStateId::Walk },
		{ "the menu", 1, "Hub", false, 0, 0, PlayerStateId::Walk },
	};
	// The fixture's maxima of 6 and 7 would cut the refill short; 20 leaves room for the full ten,
	// as in 1 + 10 = 11 health.
	Statistic(PlayerStatsKey::MaxHealth) = 20;
	Statistic(PlayerStatsKey::MaxAmmo) = 20;
	for (const SceneCase& sceneCase : cases)
	{
		SCOPED_TRACE(sceneCase.name);
		Enter(PlayerStateId::Walk);
		Statistic(PlayerStatsKey::Health) = 1;
		Statistic(PlayerStatsKey::Ammo) = 0;
		Level::GetName() = sceneCase.level;
		if (sceneCase.introPending)
		{
			// Without the immediate flag the intro is only noted as the next state, and the player
			// is still in Walk when the scene loads.
			myPlayer->GetStateMachine()->SetState(PlayerStateId::Intro, false);
		}

		SetScene(sceneCase.sceneIndex);
		EXPECT_EQ(Statistic(PlayerStatsKey::Health), 1 + sceneCase.healthGained);
		EXPECT_EQ(Statistic(PlayerStatsKey::Ammo), sceneCase.ammoGained);
		EXPECT_EQ(myPlayer->GetStateMachine()->GetNextState(), sceneCase.expectedNextState);
	}
}

TEST_F(PlayerTest, MeleeHitTestMakesOneAreaOfThePlayersAheadOfIt)
{
	PlaceAt({ 100.0f, ourFloorTop, 200.0f });
	// A yaw of 90 degrees turns ahead to +X, so a reach of 150 moves the area from x 100 to 250
	// and leaves z at 200.
	myPlayerObject->GetTransform()->SetWorldRotation({ 0.0f, 90.0f, 0.0f });
	myPlayer->MeleeHitTest(150.0f, 60.0f, 2);

	Ptr<GameObject> area = GameObjectManager::Find("AttackArea");
	ASSERT_FALSE(area.Expired());
	const Vector3f position = area->GetTransform()->GetWorldPosition();
	EXPECT_NEAR(position.x, 250.0f, 1e-3f);
	EXPECT_NEAR(position.y, ourFloorTop + 100.0f, 1e-3f);
	EXPECT_NEAR(position.z, 200.0f, 1e-3f);
	EXPECT_EQ(area->GetComponent<SphereCollider>()->GetShape().myRadius, 60.0f);
	Ptr<AttackArea> attack = area->GetComponent<AttackArea>();
	EXPECT_EQ(attack->GetOwner().Raw(), myPlayerObject.Raw());
	// The player's damage of 100 times the multiplier 2.
	EXPECT_EQ(attack->GetDamage(), 200);
}

// The player's states act only while its input layer is on top; the layer must not outlive it.
TEST_F(PlayerTest, InputLayerLastsFromStartUntilThePlayerGoes)
{
	EXPECT_TRUE(CommonUtilities::InputFocusStack::HasFocus("Player"));

	myPlayerObject->Destroy();
	Frame();
	// Contains rather than HasFocus, since a layer left behind beneath another would have no focus
	// and go unnoticed.
	EXPECT_FALSE(CommonUtilities::InputFocusStack::Contains("Player"));
	EXPECT_TRUE(Player::GetInstance().Expired());
}
