#include "EnemyStateFixture.h"

#include <optional>

using CommonUtilities::Vector3f;

namespace
{
	constexpr int ourNoLimit = 1000;

	float Yaw(const Vector3f& aFrom, const Vector3f& aTo)
	{
		return std::atan2(aTo.x - aFrom.x, aTo.z - aFrom.z) * 57.295776f;
	}

	struct GiveUpCase
	{
		std::string name;
		// Seconds into the chase of a hit; none without one.
		std::optional<float> hitAt;
		float secondsChasing;
	};

	// The lost timer runs through the first second, so a hit then is forgotten only three seconds
	// after it, and the timer starts from nothing after that.
	const std::vector<GiveUpCase> ourGiveUpCases = {
		{ "never seen, never hit", std::nullopt, 3.0f },
		{ "hit 2 s into the chase", 2.0f, 8.0f },
	};

	struct AttackCase
	{
		std::string name;
		int kind;
		// Degrees between the enemy's facing and the way to the player.
		float turnedAway;
	};

	const std::vector<AttackCase> ourAttackCases = {
		{ "grounded facing the player", EnemyKind::Grounded, 0.0f },
		{ "flying facing the player", EnemyKind::Flying, 0.0f },
		{ "grounded turned away", EnemyKind::Grounded, 150.0f },
		{ "flying turned away", EnemyKind::Flying, -170.0f },
	};

	struct StepCase
	{
		std::string name;
		int kind;
		std::string sound;
		float volume;
		std::vector<int> frames;
	};

	const std::vector<StepCase> ourStepCases = {
		{ "grounded steps", EnemyKind::Grounded, "Sound/Enemy_Step-2.wav", 0.2f, { 0, 12, 23 } },
		{ "flying flaps", EnemyKind::Flying, "Sound/Flapping.wav", 1.0f, { 7, 23, 39, 55 } },
	};
}

TEST_F(EnemyStateTest, MovingGivesUpThreeSecondsAfterLosingThePlayer)
{
	constexpr float step = 0.05f;
	for (const GiveUpCase& test : ourGiveUpCases)
	{
		SCOPED_TRACE(test.name);
		// Across the floor: eight seconds of the chase do not bring the player into sight.
		LetTimePass(4.0f);
		PlaceAt({ 0.0f, ourFloor, -1950.0f });
		CreateEnemy(EnemyKind::Grounded, { 0.0f, 0.0f, 1950.0f }, 0.0f);
		Frame(step);
		EnterState(EnemyStateId::Moving);
		int frames = 0;
		if (test.hitAt)
		{
			frames = FramesIn(EnemyStateId::Moving, static_cast<int>(std::lround(*test.hitAt / step)), step);
			myEnemy->TakeDamage(1);
		}
		frames += FramesIn(EnemyStateId::Moving, ourNoLimit, step);
		EXPECT_EQ(EnemyState(), EnemyStateId::Idle);
		EXPECT_NEAR(static_cast<float>(frames) * step, test.secondsChasing, 1.5f * step);
		myEnemy->GetGameObject()->Destroy();
		Frame(step);
	}
}

// Close to the player, it only turns until a second has passed and it faces the player within
// a dot product of 0.9.
TEST_F(EnemyStateTest, MovingAttacksAfterASecondOnceFacingThePlayer)
{
	for (const AttackCase& test : ourAttackCases)
	{
		SCOPED_TRACE(test.name);
		const Vector3f start(0.0f, ourFloor, 180.0f);
		CreateEnemy(test.kind, start, Yaw(start, {}) + test.turnedAway);
		Frame();
		EnterState(EnemyStateId::Moving);
		const int frames = FramesIn(EnemyStateId::Moving, ourNoLimit);
		EXPECT_EQ(EnemyState(), EnemyStateId::Attacking);
		EXPECT_GE(static_cast<float>(frames) * ourStep, 1.0f);
		if (test.turnedAway == 0.0f)
		{
			EXPECT_LE(static_cast<float>(frames) * ourStep, 1.0f + 1.5f * ourStep);
		}
		const Vector3f position = EnemyPosition();
		const Vector3f toPlayer = (myPlayerObject->GetTransform()->GetWorldPosition() - position).GetNormalized();
		EXPECT_GT(toPlayer.Dot(myEnemy->GetTransform()->GetForward()), 0.9f);
		EXPECT_NEAR(position.x, start.x, 1.0f);
		EXPECT_NEAR(position.z, start.z, 1.0f);
		myEnemy->GetGameObject()->Destroy();
		Frame();
	}
}

TEST_F(EnemyStateTest, MovingRunsAtItsSpeedWhileFacingThePlayer)
{
	CreateEnemy(EnemyKind::Grounded, { 0.0f, 0.0f, 1000.0f }, 180.0f);
	Frame();
	EnterState(EnemyStateId::Moving);
	const float before = EnemyPosition().z;
	constexpr int frames = 15;
	for (int frame = 0; frame < frames; ++frame)
	{
		Frame();
	}
	EXPECT_EQ(EnemyState(), EnemyStateId::Moving);
	EXPECT_NEAR(before - EnemyPosition().z, 300.0f * frames * ourStep, 1.0f);
}

// The player standing in the enemy's own origin gives it no way to go: it neither turns nor moves,
// and nothing becomes NaN.
TEST_F(EnemyStateTest, MovingWithThePlayerAtItsOriginStaysFinite)
{
	CreateEnemy(EnemyKind::Flying, {}, 30.0f);
	Frame();
	EnterState(EnemyStateId::Moving);
	for (int frame = 0; frame < 5; ++frame)
	{
		myEnemy->GetTransform()->SetWorldPosition(myPlayerObject->GetTransform()->GetWorldPosition());
		Frame();
		const Vector3f position = EnemyPosition();
		const Vector3f rotation = myEnemy->GetTransform()->GetWorldRotation();
		ASSERT_TRUE(std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z));
		ASSERT_TRUE(std::isfinite(rotation.y));
	}
}

// A clip frame lasts two logic frames at 60 a second; its sound plays in the first of them only.
TEST_F(EnemyStateTest, MovingSoundsEachStepFrameOncePerPass)
{
	constexpr float step = 1.0f / 60.0f;
	for (const StepCase& test : ourStepCases)
	{
		SCOPED_TRACE(test.name);
		PlaceAt({ 0.0f, ourFloor, -1800.0f });
		CreateEnemy(test.kind, { 0.0f, 0.0f, 1500.0f }, 180.0f);
		Frame(step);
		EnterState(EnemyStateId::Moving);
		TakeSounds();
		int lastClipFrame = -1;
		std::vector<int> heardOn;
		// One pass through the looping clip, to where it wraps.
		for (int clipFrame = EnemyAnimator()->GetCurrentFrame(); clipFrame >= lastClipFrame; clipFrame = EnemyAnimator()->GetCurrentFrame())
		{
			// The state reads the clip before the model's animator moves it on in the same frame.
			Frame(step);
			const std::vector<SoundRequest> steps = Named(TakeSounds(), test.sound);
			const bool entered = clipFrame != lastClipFrame && std::ranges::find(test.frames, clipFrame) != test.frames.end();
			ASSERT_EQ(steps.size(), entered ? 1u : 0u) << "clip frame " << clipFrame;
			if (entered)
			{
				EXPECT_FLOAT_EQ(steps[0].volume, test.volume);
				heardOn.push_back(clipFrame);
			}
			lastClipFrame = clipFrame;
		}
		EXPECT_EQ(heardOn, test.frames);
		myEnemy->GetGameObject()->Destroy();
		Frame(step);
	}
}
