#include "PlayerInputFixture.h"

#include <cmath>
#include <string>
#include <vector>

using CommonUtilities::Vector3f;

namespace
{
	constexpr float ourWalkSpeed = 600.0f;
	const float ourWalkDiagonal = std::sqrt(0.5f);

	struct Stick
	{
		Sint16 x = 0;
		// The window library's axis points down.
		Sint16 down = 0;
	};


	void ExpectDirection(const Vector3f& aMoved, const Vector3f& anExpected, const float& aDistance)
	{
		EXPECT_NEAR(aMoved.Length(), aDistance, 0.5f);
		const Vector3f direction = aMoved.GetNormalized();
		EXPECT_NEAR(direction.x, anExpected.x, 1e-3f);
		EXPECT_NEAR(direction.y, anExpected.y, 1e-3f);
		EXPECT_NEAR(direction.z, anExpected.z, 1e-3f);
	}
}

class PlayerWalkStateTest : public PlayerInputTest
{
protected:
	// Back to standing still at the floor's centre, facing aYaw, with nothing held.
	void StandAt(const float& aYaw, const std::vector<CommonUtilities::Key>& aHeldKeys)
	{
		for (const CommonUtilities::Key key : aHeldKeys)
		{
			Release(key);
		}
		Step(10);
		ASSERT_EQ(GetAnimator()->GetCurrentClip(), PlayerClipId::Idle);
		PlaceAt({ 0.0f, ourFloorTop, 0.0f });
		Turn(aYaw);
		Step(1);
	}

	bool IsRunning()
	{
		return GetAnimator()->GetCurrentClip() == PlayerClipId::Run;
	}

	void SetRangedAttackUnlocked(const bool& anUnlocked)
	{
		myPlayer->GetStats()->GetBlackboard().Get<bool>(PlayerStatsKey::RangedAttackUnlocked) = anUnlocked;
	}
};

// Up on the keys runs along the camera's view, (+x, +z); keys and stick add per axis and are clamped
// before the direction is made unit length, so the speed is the same for every input.
TEST_F(PlayerWalkStateTest, KeysAndStickRunRelativeToTheCameraAndFaceTheWay)
{
	const float s = ourWalkDiagonal;
	// Full stick right (1, 0) with up and right held (s, s): clamped (1, s), not (1 + s, s).
	const Vector3f clamped = Vector3f(s + 0.5f, 0.0f, 0.5f - s).GetNormalized();
	const float clampedYaw = std::atan2(-clamped.z, clamped.x) * 57.295776f + 90.0f;
	struct Case
	{
		std::string name;
		std::vector<CommonUtilities::Key> keys;
		Stick stick;
		Vector3f direction;
		float yaw;
	};
	const std::vector<Case> cases = {
		{ "up", { 'W' }, {}, { s, 0.0f, s }, 45.0f },
		{ "right", { 'D' }, {}, { s, 0.0f, -s }, 135.0f },
		{ "down", { 'S' }, {}, { -s, 0.0f, -s }, 225.0f },
		{ "left", { 'A' }, {}, { -s, 0.0f, s }, -45.0f },
		{ "up and right", { 'W', 'D' }, {}, { 1.0f, 0.0f, 0.0f }, 90.0f },
		{ "up and down cancel, right stays", { 'W', 'S', 'D' }, {}, { s, 0.0f, -s }, 135.0f },
		{ "stick up", {}, { 0, SDL_JOYSTICK_AXIS_MIN }, { s, 0.0f, s }, 45.0f },
		{ "stick right", {}, { SDL_JOYSTICK_AXIS_MAX, 0 }, { s, 0.0f, -s }, 135.0f },
		{ "stick left and right key cancel", { 'D' }, { SDL_JOYSTICK_AXIS_MIN, 0 }, {}, 0.0f },
		{ "stick right and right key", { 'D' }, { SDL_JOYSTICK_AXIS_MAX, 0 }, { s, 0.0f, -s }, 135.0f },
		{ "stick right with up and right keys", { 'W', 'D' }, { SDL_JOYSTICK_AXIS_MAX, 0 }, clamped, clampedYaw },
	};
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.name);
		StandAt(0.0f, {});
		for (const CommonUtilities::Key key : testCase.keys)
		{
			Hold(key);
		}
		Pad().SetAxis(SDL_CONTROLLER_AXIS_LEFTX, testCase.stick.x);
		Pad().SetAxis(SDL_CONTROLLER_AXIS_LEFTY, testCase.stick.down);
		// The first running frame only changes the clip; the turn is over well within 10 frames.
		Step(1);
		const Vector3f before = Position();
		Step(1);
		Step(10);
		const Vector3f start = Position();
		Step(15);
		if (testCase.direction == Vector3f())
		{
			EXPECT_FALSE(IsRunning());
			EXPECT_EQ(Position(), before);
		}
		else
		{
			EXPECT_TRUE(IsRunning());
			ExpectDirection(Position() - start, testCase.direction, ourWalkSpeed * 15.0f * ourStep);
			EXPECT_LT(AngleBetween(Yaw(), testCase.yaw), 0.01f) << Yaw();
		}
		Pad().SetAxis(SDL_CONTROLLER_AXIS_LEFTX, 0);
		Pad().SetAxis(SDL_CONTROLLER_AXIS_LEFTY, 0);
		StandAt(0.0f, testCase.keys);
	}
}

// From facing left (-45) to down (225) is 270 degrees one way and 90 the other. At this frame time
// the turn's last update comes 0.025 s after its end, which must not carry the player past its facing.
TEST_F(PlayerWalkStateTest, TurnsTheShortWayAndStopsOnTheFacing)
{
	constexpr float delta = 0.045f;
	StandAt(-45.0f, {});
	Hold('S');
	Step(1, delta);
	std::vector<float> yaws;
	for (int frame = 0; frame < 8; ++frame)
	{
		Step(1, delta);
		yaws.push_back(std::remainder(Yaw(), 360.0f));
	}
	float previous = -45.0f;
	for (const float yaw : yaws)
	{
		EXPECT_LE(yaw, previous + 1e-3f);
		EXPECT_GE(yaw, -135.0f - 1e-3f);
		previous = yaw;
	}
	EXPECT_NEAR(yaws.at(1), -45.0f - 90.0f * 2.0f * delta / 0.2f, 1e-3f);
	EXPECT_NEAR(yaws.back(), -135.0f, 1e-3f);
}

// Letting go in a turn keeps the player running in place, still turning, until the turn is over;
// only then does it stand, facing where the turn ended.
TEST_F(PlayerWalkStateTest, ReleaseDuringATurnRunsTheTurnOut)
{
	StandAt(-45.0f, {});
	Hold('S');
	Step(2);
	Release('S');
	const Vector3f position = Position();
	const float turnStart = Yaw();
	Step(3);
	EXPECT_TRUE(IsRunning());
	EXPECT_LT(Yaw(), turnStart);
	EXPECT_EQ(Position(), position);
	Step(5);
	EXPECT_FALSE(IsRunning());
	EXPECT_EQ(GetAnimator()->GetCurrentClip(), PlayerClipId::Idle);
	EXPECT_NEAR(Yaw(), -135.0f, 1e-3f);
	EXPECT_EQ(Position(), position);
}

// Several updates fall on each clip frame, and each footstep frame sounds once, where the player is
// when the frame comes.
TEST_F(PlayerWalkStateTest, FootstepsSoundOnceOnTheirFrames)
{
	constexpr float delta = 1.0f / 240.0f;
	Hold('W');
	std::vector<std::string> expected;
	std::vector<std::string> heard;
	int previousFrame = -1;
	for (int update = 0; update < 320; ++update)
	{
		mySounds.clear();
		const Vector3f position = Position();
		Step(1, delta);
		const int frame = GetAnimator()->GetCurrentFrame();
		if (IsRunning() && frame != previousFrame && (frame == 6 || frame == 14))
		{
			expected.push_back(frame == 6 ? "Sound/Walk.wav" : "Sound/Walk_2.wav");
		}
		previousFrame = frame;
		for (const SoundRequest& sound : mySounds)
		{
			heard.push_back(sound.path);
			EXPECT_EQ(sound.position, position);
			EXPECT_FLOAT_EQ(sound.volume, 0.69f);
			EXPECT_FLOAT_EQ(sound.spatialBlend, 1.0f);
		}
	}
	EXPECT_GE(expected.size(), 4u);
	EXPECT_EQ(heard, expected);
}

// A footstep frame begun in the air is spent: landing while it lasts plays nothing, and the next
// footstep frame on the ground sounds as usual.
TEST_F(PlayerWalkStateTest, AFootstepFrameBegunInTheAirStaysSilent)
{
	constexpr float delta = 1.0f / 240.0f;
	// Away from the floor first: while the last physics pass still saw it underfoot, the player would
	// be put straight back onto it.
	PlaceAt({ 10000.0f, ourFloorTop, 10000.0f });
	Step(1, delta);
	PlaceAt({ 0.0f, ourFloorTop + 20000.0f, 0.0f });
	Step(2, delta);
	ASSERT_GT(Height(), ourFloorTop + 10000.0f);
	Hold('W');
	Step(2, delta);
	for (int update = 0; update < 240 && GetAnimator()->GetCurrentFrame() != 6; ++update)
	{
		Step(1, delta);
	}
	ASSERT_EQ(GetAnimator()->GetCurrentFrame(), 6);
	ASSERT_FALSE(myPlayer->GetCharacterPhysics()->IsGrounded());

	PlaceAt({ Position().x, ourFloorTop, Position().z });
	myPlayer->GetCharacterPhysics()->ResetVelocity();
	bool landed = false;
	for (int update = 0; update < 240 && GetAnimator()->GetCurrentFrame() == 6; ++update)
	{
		Step(1, delta);
		landed = landed || myPlayer->GetCharacterPhysics()->IsGrounded();
	}
	ASSERT_TRUE(landed) << "the player must stand while frame 6 lasts";
	for (int update = 0; update < 240 && GetAnimator()->GetCurrentFrame() != 15; ++update)
	{
		Step(1, delta);
	}
	std::vector<std::string> heard;
	for (const SoundRequest& sound : mySounds)
	{
		heard.push_back(sound.path);
	}
	EXPECT_EQ(heard, std::vector<std::string>{ "Sound/Walk_2.wav" });
}

// Only running counts toward a roll, more than 0.7 s of it since the last: standing with the roll
// button held does nothing, and held while running it rolls every eighth of these frames.
TEST_F(PlayerWalkStateTest, ARollNeedsMoreThanSevenTenthsOfASecondOfRunning)
{
	constexpr float delta = 0.125f;
	Hold(VK_SPACE);
	Step(10, delta);
	Hold('W');
	std::vector<int> rolls;
	for (int frame = 1; frame <= 22; ++frame)
	{
		Step(1, delta);
		if (State() == PlayerStateId::Roll)
		{
			rolls.push_back(frame);
			Enter(PlayerStateId::Walk);
		}
	}
	// The first running frame only changes the clip; each later one adds its time unless it rolls.
	EXPECT_EQ(rolls, (std::vector<int>{ 8, 15, 22 }));
}

// Aim wins when the ranged attack is unlocked, otherwise an Attack press asks for the melee attack;
// either replaces a roll asked for in the same update. Nothing starts on the update that starts the run.
TEST_F(PlayerWalkStateTest, AttackRequestsFollowTheirPriorities)
{
	enum class Outcome
	{
		Melee,
		Ranged,
		Rolled,
	};
	struct Case
	{
		std::string name;
		bool running;
		bool unlocked;
		std::vector<CommonUtilities::Key> held;
		CommonUtilities::Key pressed;
		Outcome outcome;
	};
	const std::vector<Case> cases = {
		{ "attack standing", false, false, {}, VK_LBUTTON, Outcome::Melee },
		{ "attack running", true, false, {}, VK_LBUTTON, Outcome::Melee },
		{ "aim without the ranged attack", true, false, { VK_RBUTTON }, VK_LBUTTON, Outcome::Melee },
		{ "aim with the ranged attack", true, true, { VK_RBUTTON }, VK_LBUTTON, Outcome::Ranged },
		{ "aim alone with the ranged attack", true, true, {}, VK_RBUTTON, Outcome::Ranged },
		{ "roll", true, false, {}, VK_SPACE, Outcome::Rolled },
		{ "roll and attack", true, false, { VK_SPACE }, VK_LBUTTON, Outcome::Melee },
		{ "roll and aim with the ranged attack", true, true, { VK_SPACE }, VK_RBUTTON, Outcome::Ranged },
	};
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.name);
		Enter(PlayerStateId::Walk);
		StandAt(0.0f, { 'W' });
		SetRangedAttackUnlocked(testCase.unlocked);
		if (testCase.running)
		{
			Hold('W');
			// Long enough for a roll.
			Step(30);
			ASSERT_TRUE(IsRunning());
		}
		for (const CommonUtilities::Key key : testCase.held)
		{
			Hold(key);
		}
		Hold(testCase.pressed);
		Step(1);
		switch (testCase.outcome)
		{
		case Outcome::Melee:
			EXPECT_EQ(State(), PlayerStateId::MeleeAttack);
			break;
		case Outcome::Ranged:
			EXPECT_EQ(State(), PlayerStateId::RangedAttack);
			break;
		case Outcome::Rolled:
			EXPECT_EQ(State(), PlayerStateId::Roll);
			break;
		}
		Release(testCase.pressed);
		for (const CommonUtilities::Key key : testCase.held)
		{
			Release(key);
		}
	}

	SCOPED_TRACE("the first running update");
	Enter(PlayerStateId::Walk);
	StandAt(0.0f, { 'W' });
	Hold('W');
	Hold(VK_LBUTTON);
	Step(1);
	EXPECT_EQ(State(), PlayerStateId::Walk);
	EXPECT_TRUE(IsRunning());
}

// Under a dialogue, the pause menu or a popup the player neither moves nor attacks; its clip plays on.
TEST_F(PlayerWalkStateTest, NothingHappensWhileThePlayerLayerIsNotOnTop)
{
	CommonUtilities::InputFocusStack::Push("Pause", false, 0);
	Hold('W');
	Hold(VK_LBUTTON);
	const Vector3f position = Position();
	const float clipTime = ClipTime();
	Step(20);
	EXPECT_EQ(Position().x, position.x);
	EXPECT_EQ(Position().z, position.z);
	EXPECT_EQ(State(), PlayerStateId::Walk);
	EXPECT_EQ(GetAnimator()->GetCurrentClip(), PlayerClipId::Idle);
	EXPECT_GT(ClipTime(), clipTime);

	CommonUtilities::InputFocusStack::Remove("Pause", 0);
	Step(3);
	EXPECT_TRUE(IsRunning());
	EXPECT_NE(Position().x, position.x);
}
