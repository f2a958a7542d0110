#include "EnemyStateFixture.h"

#include "Game/Game/Components/Characters/AttackArea.h"

using CommonUtilities::Vector3f;

namespace
{
	// No timing boundary of the attack falls on a whole number of these. Longer than a clip frame, it
	// passes over some frames, the strike sound's among them, which must sound all the same.
	constexpr float ourOddStep = 0.045f;

	struct StrikeCase
	{
		std::string name;
		int kind;
		float delay;
		float distance;
		float radius;
		bool lunges;
		std::string sound;
		int soundFrame;
	};

	const std::vector<StrikeCase> ourStrikeCases = {
		{ "grounded", EnemyKind::Grounded, 0.5f, 120.0f, 100.0f, true, "Sound/Biting.wav", 20 },
		{ "flying", EnemyKind::Flying, 0.6f, 100.0f, 90.0f, false, "Sound/Heavy-Hit.wav", 23 },
	};

	struct Sample
	{
		float timer;
		Vector3f before;
		Vector3f after;
	};
}

// The enemy faces the player from far off, so it keeps its heading and its lunge is unhindered.
// The grounded one lunges only between 0.3 s and 1.0 s; either strikes once, at its delay, in front
// of where it stands then; the attack ends when its clip has run once, with one strike sound.
TEST_F(EnemyStateTest, AttackingStrikesLungesAndEndsWithItsClip)
{
	for (const StrikeCase& test : ourStrikeCases)
	{
		SCOPED_TRACE(test.name);
		CreateEnemy(test.kind, { 0.0f, 0.0f, 1500.0f }, 180.0f);
		Frame(ourOddStep);
		EnterState(EnemyStateId::Attacking);
		TakeSounds();
		const float length = ClipLength();
		ASSERT_GT(length, test.delay);
		std::vector<Sample> samples;
		std::vector<Ptr<GameObject>> areas;
		float timer = 0.0f;
		while (EnemyState() == EnemyStateId::Attacking && samples.size() < 100)
		{
			const Vector3f before = EnemyPosition();
			Frame(ourOddStep);
			timer += ourOddStep;
			samples.push_back({ timer, before, EnemyPosition() });
			if (Ptr<GameObject> area = GameObjectManager::Find("AttackArea"); !area.Expired() && !area->IsMarkedForDestroy())
			{
				areas.push_back(area);
				EXPECT_GE(timer, test.delay);
				EXPECT_LT(timer, test.delay + ourOddStep);
				const Vector3f expected = before + Vector3f(0.0f, 0.0f, -test.distance) + Vector3f(0.0f, 100.0f, 0.0f);
				const Vector3f placed = area->GetTransform()->GetWorldPosition();
				EXPECT_NEAR(placed.x, expected.x, 0.01f);
				EXPECT_NEAR(placed.y, expected.y, 0.01f);
				EXPECT_NEAR(placed.z, expected.z, 0.01f);
				EXPECT_FLOAT_EQ(area->GetComponent<SphereCollider>()->GetShape().myRadius, test.radius);
				EXPECT_EQ(area->GetComponent<AttackArea>()->GetOwner().Raw(), myEnemy->GetGameObject().Raw());
				EXPECT_EQ(area->GetComponent<AttackArea>()->GetDamage(), 0);
			}
		}
		EXPECT_EQ(areas.size(), 1u);
		EXPECT_EQ(EnemyState(), EnemyStateId::Idle);
		EXPECT_GE(timer, length);
		EXPECT_LT(timer - ourOddStep, length);
		for (const Sample& sample : samples)
		{
			const bool lunging = test.lunges && sample.timer > 0.3f && sample.timer < 1.0f;
			EXPECT_NEAR(sample.before.z - sample.after.z, lunging ? 600.0f * ourOddStep : 0.0f, 0.01f) << "at " << sample.timer << " s";
			EXPECT_NEAR(sample.after.x, 0.0f, 0.5f);
		}
		const std::vector<SoundRequest> strikes = Named(TakeSounds(), test.sound);
		ASSERT_EQ(strikes.size(), 1u);
		EXPECT_FLOAT_EQ(strikes[0].volume, 2.0f);
		myEnemy->GetGameObject()->Destroy();
		Frame(ourOddStep);
	}
}
