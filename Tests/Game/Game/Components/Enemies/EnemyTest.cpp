#include "EnemyFixture.h"

#include "Engine/brin/Engine.h"
#include "Engine/brin/loaders/TextureManager.h"
#include "Engine/brin/loaders/TextureResource.h"
#include "Game/Game/Components/Characters/AttackArea.h"
#include "Game/Game/Components/Characters/AttackAreaPrefab.h"

#include <cmath>

using CommonUtilities::Vector3f;

namespace
{
	const Vector3f ourEnemySpot{ 1000.0f, PlayerTest::ourFloorTop, 0.0f };

	std::vector<SoundRequest> WithPath(const std::vector<SoundRequest>& someSounds, const std::string& aPath)
	{
		std::vector<SoundRequest> found;
		for (const SoundRequest& sound : someSounds)
		{
			if (sound.path == aPath)
			{
				found.push_back(sound);
			}
		}
		return found;
	}

	Vesk::TextureResource* Texture(const std::string& aPath)
	{
		return Vesk::Engine::GetInstance()->GetTextureManager()->GetTexture(aPath, true, false);
	}

	// Written by the last OnDestroy of its object, after the Enemy's: whether smoke stood by then, and
	// where the object was.
	class SmokeWitness : public Component
	{
	public:
		void OnDestroy() override
		{
			ourSawSmoke = !GameObjectManager::Find("Destroy Smoke").Expired();
			ourPosition = GetTransform()->GetWorldPosition();
		}

		static inline bool ourSawSmoke = false;
		static inline Vector3f ourPosition;
	};
}

// One hit a frame, whatever touches the enemy, and none once it is dead: each accepted hit lowers
// the health, adds to the wear, and flashes, sounds and bleeds once.
TEST_F(EnemyTest, TakesOneHitAFrameAndNoneOnceDead)
{
	Ptr<Enemy> enemy = Spawn(EnemyKind::Grounded, ourEnemySpot);
	Frame();
	const Vector3f position = enemy->GetTransform()->GetWorldPosition();

	enemy->TakeDamage(100);
	EXPECT_TRUE(enemy->WasHitThisFrame());
	enemy->TakeDamage(100);
	EXPECT_EQ(Health(enemy), 200) << "the second area of the same frame was refused";
	EXPECT_FLOAT_EQ(enemy->GetDamageFraction(), 1.0f / 3.0f);
	EXPECT_EQ(WithPath(mySounds, "Sound/Sword_Hitting.wav"), (std::vector<SoundRequest>{ { "Sound/Sword_Hitting.wav", position, 1.0f, 1.0f } }));
	std::vector<Ptr<GameObject>> splatters = ObjectsNamed("Blood Splatter");
	ASSERT_EQ(splatters.size(), 1u);
	EXPECT_EQ(splatters[0]->GetTransform()->GetWorldPosition(), position + Vector3f(0.0f, 100.0f, 0.0f));
	EXPECT_FALSE(splatters[0]->GetComponent<ParticleSystem>().Expired());
	Frame();
	EXPECT_GT(ModelOf(enemy)->GetAnimatedModelInstance().GetColor().r, 2.0f) << "the model flashes";
	EXPECT_FALSE(enemy->WasHitThisFrame());

	// From 200 to -50: the health stops at 0 and the enemy is dead before the call returns.
	enemy->TakeDamage(250);
	EXPECT_EQ(Health(enemy), 0);
	EXPECT_EQ(enemy->GetStateMachine()->GetState(), EnemyStateId::Dead);
	EXPECT_FLOAT_EQ(enemy->GetDamageFraction(), 350.0f / 300.0f) << "the wear grows past 1";
	Frame();
	mySounds.clear();
	const std::size_t blood = ObjectsNamed("Blood Splatter").size();
	enemy->TakeDamage(100);
	EXPECT_EQ(Health(enemy), 0);
	EXPECT_FALSE(enemy->WasHitThisFrame());
	EXPECT_TRUE(WithPath(mySounds, "Sound/Sword_Hitting.wav").empty());
	EXPECT_EQ(ObjectsNamed("Blood Splatter").size(), blood);
}

// Only the player's charged blow stuns, and only when it does not kill: a killing one ends in Dead.
TEST_F(EnemyTest, AChargedBlowStunsUnlessItKills)
{
	struct Case
	{
		int playerClip;
		int damage;
		int nextState;
		int state;
	};
	const Case cases[] = {
		{ PlayerClipId::ChargeAttack, 50, EnemyStateId::Stunned, EnemyStateId::Idle },
		{ PlayerClipId::MeleeAttack, 50, EnemyStateId::Idle, EnemyStateId::Idle },
		{ PlayerClipId::WindupCharge, 50, EnemyStateId::Idle, EnemyStateId::Idle },
		{ PlayerClipId::ChargeAttack, 300, EnemyStateId::Dead, EnemyStateId::Dead },
	};
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(std::to_string(testCase.playerClip) + " " + std::to_string(testCase.damage));
		// Beyond its sight and three seconds into the game, the enemy stays Idle by itself.
		while (Vesk::Time::GetTotalTime() < 3.5f)
		{
			Frame();
		}
		Ptr<Enemy> enemy = Spawn(EnemyKind::Grounded, { 1900.0f, ourFloorTop, 1900.0f });
		Frame();
		ASSERT_EQ(enemy->GetStateMachine()->GetState(), EnemyStateId::Idle);
		myPlayer->GetAnimator()->PlayPlayerClip(testCase.playerClip, 0.0f, false, false);

		enemy->TakeDamage(testCase.damage);

		EXPECT_EQ(enemy->GetStateMachine()->GetNextState(), testCase.nextState);
		EXPECT_EQ(enemy->GetStateMachine()->GetState(), testCase.state);
		enemy->GetGameObject()->Destroy();
		Frame();
	}
}

// The level adds 100 health a level and chooses the skin for levels 0 to 2; the shader reads the
// maximum health in hundreds and the wear.
TEST_F(EnemyTest, TheLevelSetsHealthSkinAndShaderWords)
{
	struct Case
	{
		int kind;
		int level;
		int maxHealth;
		std::string skin;
	};
	const Case cases[] = {
		{ EnemyKind::Flying, 0, 200, "Textures/T_EnemyFly_Blue.dds" },
		{ EnemyKind::Flying, 1, 300, "Textures/T_enemyfly.dds" },
		{ EnemyKind::Flying, 2, 400, "Textures/T_EnemyFly_Red.dds" },
		{ EnemyKind::Flying, 3, 500, "Textures/T_enemyfly.dds" },
		{ EnemyKind::Grounded, 0, 300, "Textures/T_EnemyWaddle_Blue.dds" },
		{ EnemyKind::Grounded, 1, 400, "Textures/T_Enemywaddle.dds" },
		{ EnemyKind::Grounded, 2, 500, "Textures/T_EnemyWaddle_Red.dds" },
		{ EnemyKind::Grounded, 3, 600, "Textures/T_enemywaddle.dds" },
	};
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(std::to_string(testCase.kind) + " at level " + std::to_string(testCase.level));
		Ptr<Enemy> enemy = Spawn(testCase.kind, ourEnemySpot);
		enemy->SetLevel(testCase.level);
		EXPECT_EQ(Health(enemy, EnemyStat::MaxHealth), testCase.maxHealth);
		EXPECT_EQ(Health(enemy), testCase.maxHealth);
		Ptr<MeshRenderer> model = ModelOf(enemy);
		const Vesk::MeshTextureSlot& slot = model->GetAnimatedModelInstance().GetTextures().GetSlot(0);
		EXPECT_EQ(slot[0], Texture(testCase.skin));
		EXPECT_EQ(slot[1], Vesk::Engine::GetInstance()->GetTextureManager()->GetTexture("Textures/T_Default_N.dds", false, false));

		Frame();
		enemy->TakeDamage(testCase.maxHealth / 4);
		Frame();
		const Vesk::AnimatedModelInstance::ShaderParams& words = model->GetAnimatedModelInstance().shaderParams;
		EXPECT_EQ(words.intValue, testCase.maxHealth / 100);
		EXPECT_FLOAT_EQ(words.floatValue, 0.25f);
		enemy->GetGameObject()->Destroy();
		Frame();
	}
}

// The ordinary grounded skin is named in two spellings; the file-open fallback finds the one file.
TEST_F(EnemyTest, BothSpellingsOfTheGroundedSkinLoad)
{
	Vesk::TextureManager& textures = *Vesk::Engine::GetInstance()->GetTextureManager();
	for (const char* path : { "Textures/T_enemywaddle.dds", "Textures/T_Enemywaddle.dds" })
	{
		Vesk::TextureResource* texture = textures.GetTexture(path, true, false);
		ASSERT_NE(texture, nullptr) << path;
		EXPECT_NE(texture->GetShaderResourceView(), textures.GetErrorView()) << path;
		EXPECT_GT(texture->CalculateTextureSize().width, 1u) << path;
	}
}

// Sight reaches exactly the aggro range; only solid walls block it, and an enemy standing where the
// player stands sees it without casting a ray that has no direction.
TEST_F(EnemyTest, SeesThePlayerWithinRangeUnlessAWallIsBetween)
{
	struct Case
	{
		const char* name;
		float distance;
		std::optional<bool> wallIsTrigger;
		bool seen;
	};
	const Case cases[] = {
		{ "exactly at the range", 1200.0f, std::nullopt, true },
		{ "just beyond it", 1200.5f, std::nullopt, false },
		{ "behind a wall", 800.0f, false, false },
		{ "behind only a trigger", 800.0f, true, true },
		{ "at the same spot", 0.0f, std::nullopt, true },
	};
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.name);
		Ptr<Enemy> enemy = Spawn(EnemyKind::Grounded, { testCase.distance, ourFloorTop, 0.0f });
		Ptr<GameObject> wall;
		if (testCase.wallIsTrigger)
		{
			wall = GameObjectManager::CreateGameObject("Wall", { testCase.distance * 0.5f, ourFloorTop + 100.0f, 0.0f }, {});
			Ptr<BoxCollider> box = wall->AddComponent<BoxCollider>();
			box->SetLayer(CollisionLayer::Environment);
			box->SetTrigger(*testCase.wallIsTrigger);
			box->SetStatic(true);
			box->SetSize({ 50.0f, 400.0f, 400.0f });
			box->UpdateBounds();
		}
		Frame();
		enemy->GetTransform()->SetWorldPosition({ testCase.distance, ourFloorTop, 0.0f });
		PlaceAt({ 0.0f, ourFloorTop, 0.0f });

		EXPECT_EQ(enemy->CanSeePlayer(), testCase.seen);

		enemy->GetGameObject()->Destroy();
		if (!wall.Expired())
		{
			wall->Destroy();
		}
		Frame();
	}
}

// Full speed until the enemy faces within a dot of 0.75 of the direction, then slowing to 1 %; no
// turn when it faces the direction. Straight behind, where the side test reads 0, it still turns.
TEST_F(EnemyTest, TurnsTowardsTheDirectionSlowingAsItComesToFaceIt)
{
	struct Case
	{
		float degreesOff;
		float factor;
	};
	const Case cases[] = {
		{ 180.0f, 1.0f },
		{ 90.0f, 1.0f },
		{ -90.0f, 1.0f },
		{ 45.0f, 1.0f },
		{ 25.0f, 4.0f - 4.0f * std::cos(25.0f * 3.14159265f / 180.0f) },
		{ -10.0f, 4.0f - 4.0f * std::cos(10.0f * 3.14159265f / 180.0f) },
		{ 2.0f, 0.01f },
		{ 0.0f, 0.0f },
	};
	Ptr<Enemy> enemy = Spawn(EnemyKind::Grounded, ourEnemySpot);
	Frame();
	const float degreesPerSecond = enemy->GetStats()->GetBlackboard().Get<float>(EnemyStat::RotationSpeed);
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.degreesOff);
		enemy->GetTransform()->SetLocalRotation({ 0.0f, 30.0f, 0.0f });
		const Vector3f forward = enemy->GetTransform()->GetForward();
		const float radians = testCase.degreesOff * 3.14159265f / 180.0f;
		// The forward direction turned about the vertical axis by the case's angle; straight behind exactly.
		const Vector3f direction = testCase.degreesOff == 180.0f ? forward * -1.0f
			: Vector3f(forward.x * std::cos(radians) + forward.z * std::sin(radians), 0.0f,
				-forward.x * std::sin(radians) + forward.z * std::cos(radians));

		enemy->RotateTowardsPlayer(direction);

		const float turned = enemy->GetTransform()->GetLocalRotation().y - 30.0f;
		EXPECT_NEAR(std::abs(turned), degreesPerSecond * testCase.factor * ourStep, 1e-3f);
		if (testCase.factor > 0.0f && testCase.degreesOff != 180.0f)
		{
			EXPECT_GT(enemy->GetTransform()->GetForward().Dot(direction), forward.Dot(direction)) << "it turned away";
		}
	}
}

// Smoke marks a death: an enemy that is destroyed while Dead leaves it, made safely from inside the
// destroy sweep; one that goes alive, or goes with its scene, leaves none.
TEST_F(EnemyTest, LeavesSmokeOnlyWhenItDied)
{
	struct Case
	{
		const char* name;
		int kind;
		bool dead;
		bool sceneChange;
		bool smoke;
		Vector3f smokeOffset;
		float sphereRadius;
	};
	const Case cases[] = {
		{ "a dead flying enemy", EnemyKind::Flying, true, false, true, { 0.0f, 0.0f, -300.0f }, 40.0f },
		{ "a dead grounded enemy", EnemyKind::Grounded, true, false, true, { 0.0f, 75.0f, -50.0f }, 120.0f },
		{ "a living enemy", EnemyKind::Grounded, false, false, false, {}, 0.0f },
		{ "a dead enemy at a scene change", EnemyKind::Grounded, true, true, false, {}, 0.0f },
	};
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.name);
		Ptr<Enemy> enemy = Spawn(testCase.kind, ourEnemySpot);
		enemy->GetGameObject()->AddComponent<SmokeWitness>();
		SmokeWitness::ourSawSmoke = false;
		Frame();
		if (testCase.dead)
		{
			enemy->TakeDamage(10000);
		}
		if (testCase.sceneChange)
		{
			SceneManager::ReloadScene();
			ChangeScene();
		}
		else
		{
			enemy->GetGameObject()->Destroy();
			Frame();
		}

		EXPECT_TRUE(enemy.Expired());
		EXPECT_EQ(SmokeWitness::ourSawSmoke, testCase.smoke);
		std::vector<Ptr<GameObject>> smoke = ObjectsNamed("Destroy Smoke");
		ASSERT_EQ(smoke.size(), testCase.smoke && !testCase.sceneChange ? 1u : 0u);
		if (!smoke.empty())
		{
			const Vector3f placed = smoke[0]->GetTransform()->GetWorldPosition() - SmokeWitness::ourPosition;
			EXPECT_NEAR(placed.x, testCase.smokeOffset.x, 1e-3f);
			EXPECT_NEAR(placed.y, testCase.smokeOffset.y, 1e-3f);
			EXPECT_NEAR(placed.z, testCase.smokeOffset.z, 1e-3f);
			smoke[0]->Destroy();
			Frame();
		}
	}
}

// Nothing brings an enemy back from below the level: it goes without reward or smoke, so that a wave
// waiting for it can end.
TEST_F(EnemyTest, AnEnemyThatFallsOffTheLevelGoesWithoutRewardOrSmoke)
{
	Ptr<Enemy> enemy = Spawn(EnemyKind::Flying, { 3000.0f, 5.0f, 0.0f });
	const int currency = Statistic(PlayerStatsKey::Currency);
	for (int frame = 0; frame < 60 && !enemy.Expired(); ++frame)
	{
		Frame();
	}

	EXPECT_TRUE(enemy.Expired());
	EXPECT_EQ(Statistic(PlayerStatsKey::Currency), currency);
	EXPECT_TRUE(ObjectsNamed("Destroy Smoke").empty());
}

// A player's blow that covers two enemies hits each once, however many of their colliders and of the
// blow's areas touch them, writes each damage out and refills one ammunition per enemy.
TEST_F(EnemyTest, PlayersBlowsHitEachEnemyOnceAFrame)
{
	Ptr<Enemy> first = Spawn(EnemyKind::Grounded, ourEnemySpot);
	Ptr<Enemy> second = Spawn(EnemyKind::Flying, ourEnemySpot + Vector3f(0.0f, 0.0f, 150.0f));
	Frame();
	Statistic(PlayerStatsKey::Ammo) = 0;
	for (int area = 0; area < 2; ++area)
	{
		Ptr<AttackAreaPrefab> blow = GameObjectManager::Instantiate<AttackAreaPrefab>({}, {});
		blow->GetTransform()->SetWorldPosition(ourEnemySpot + Vector3f(0.0f, 80.0f, 75.0f));
		blow->GetComponent<SphereCollider>()->SetRadius(150.0f);
		blow->GetComponent<AttackArea>()->Init(myPlayerObject, false);
		blow->GetComponent<AttackArea>()->SetDamage(60);
	}

	testing::internal::CaptureStdout();
	Frame();
	const std::string written = testing::internal::GetCapturedStdout();

	EXPECT_EQ(Health(first), 300 - 60);
	EXPECT_EQ(Health(second), 200 - 60);
	EXPECT_EQ(Statistic(PlayerStatsKey::Ammo), 2);
	EXPECT_EQ(written, "60\n60\n");
}
