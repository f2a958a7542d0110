#include "PlayerInputFixture.h"

#include "Game/Game/Components/Characters/AttackArea.h"

#include <optional>
#include <string>
#include <vector>

namespace
{
	struct RollCase
	{
		const char* name;
		float delta;
		// The update of the roll, counted from 0, on which Attack is pressed; none for a plain roll.
		std::optional<int> pressAt;
		// Press on the update at which the dash clip ends instead.
		bool pressAsTheClipEnds;
		int nextState;
	};
}

// The player rolls from the floor's centre facing +x, with a damage statistic of 100.
class PlayerRollStateTest : public PlayerInputTest
{
protected:
	void RollFacingX()
	{
		Enter(PlayerStateId::Walk);
		PlaceAt({ 0.0f, ourFloorTop, 0.0f });
		Turn(90.0f);
		Step(1);
		mySounds.clear();
		Enter(PlayerStateId::Roll);
	}

	// An area lives until the update after the one that made it, so any area found after an
	// update is new.
	void StepAndRecord(const float& aDelta)
	{
		Step(1, aDelta);
		Ptr<GameObject> object = GameObjectManager::Find("AttackArea");
		if (!object.Expired())
		{
			myAreas.push_back(object->GetComponent<AttackArea>()->GetDamage());
			myRadii.push_back(object->GetComponent<SphereCollider>()->GetShape().myRadius);
		}
	}

	std::vector<std::string> HeardSounds() const
	{
		std::vector<std::string> heard;
		for (const SoundRequest& sound : mySounds)
		{
			heard.push_back(sound.path);
		}
		return heard;
	}

	std::vector<int> myAreas;
	std::vector<float> myRadii;
};

// A roll dashes 1200 units a second for the whole dash clip and hands back to Walk; Attack pressed
// during it chains the roll attack exactly as the clip reaches frame 7, unless the clip ends on that
// same update. The roll attack strikes once, 200 wide for double damage, even when an update jumps
// over its hit frame or several updates fall on it.
TEST_F(PlayerRollStateTest, TheRollEndsInWalkOrChainsOneRollAttackHit)
{
	const RollCase cases[] = {
		{ "plain roll", 1.0f / 30.0f, std::nullopt, false, PlayerStateId::Walk },
		{ "attack early", 1.0f / 60.0f, 1, false, PlayerStateId::RollAttack },
		{ "attack early, fine steps", 1.0f / 120.0f, 0, false, PlayerStateId::RollAttack },
		{ "attack early, coarse steps", 1.0f / 10.0f, 0, false, PlayerStateId::RollAttack },
		{ "attack as the clip ends", 1.0f / 30.0f, std::nullopt, true, PlayerStateId::Walk },
	};
	for (const RollCase& testCase : cases)
	{
		SCOPED_TRACE(testCase.name);
		myAreas.clear();
		myRadii.clear();
		RollFacingX();
		ASSERT_EQ(GetAnimator()->GetCurrentClip(), PlayerClipId::Dash);
		const float rollLength = ClipLength();
		int frameBeforeLeaving = -1;
		float rollTime = 0.0f;
		for (int update = 0; update < 600 && State() == PlayerStateId::Roll; ++update)
		{
			const bool endsNow = ClipTime() + testCase.delta >= rollLength;
			const bool press = testCase.pressAt == update || (testCase.pressAsTheClipEnds && endsNow);
			if (press)
			{
				Hold(VK_LBUTTON);
			}
			frameBeforeLeaving = GetAnimator()->GetCurrentFrame();
			StepAndRecord(testCase.delta);
			rollTime += testCase.delta;
			if (press)
			{
				Release(VK_LBUTTON);
			}
		}
		ASSERT_EQ(State(), testCase.nextState);
		EXPECT_EQ(HeardSounds(), (std::vector<std::string>{ "Sound/Stone_dragging.wav", "Sound/Jet-2.wav" }));
		if (testCase.nextState == PlayerStateId::Walk)
		{
			EXPECT_GE(rollTime + 1e-4f, rollLength);
			EXPECT_NEAR(Position().x, 1200.0f * rollTime, 1e-1f);
			EXPECT_TRUE(myAreas.empty());
			continue;
		}
		// With steps of half a clip frame or less the chain waits for frame 7 and no longer.
		if (testCase.delta <= 1.0f / 60.0f)
		{
			EXPECT_EQ(frameBeforeLeaving, 6);
		}
		EXPECT_LT(rollTime, rollLength);
		ASSERT_EQ(GetAnimator()->GetCurrentClip(), PlayerClipId::DashAttack);
		mySounds.clear();
		for (int update = 0; update < 600 && State() == PlayerStateId::RollAttack; ++update)
		{
			StepAndRecord(testCase.delta);
		}
		EXPECT_EQ(State(), PlayerStateId::Walk);
		EXPECT_EQ(myAreas, std::vector<int>{ 200 });
		EXPECT_EQ(myRadii, std::vector<float>{ 200.0f });
		EXPECT_EQ(HeardSounds(), std::vector<std::string>{ "Sound/Heavy.wav" });
		EXPECT_NEAR(Position().z, 0.0f, 1e-3f);
	}
}

// Under the pause menu the roll neither moves nor ends; back on top it dashes on to its end.
TEST_F(PlayerRollStateTest, ARollWithoutTheFocusWaitsForItsReturn)
{
	RollFacingX();
	CommonUtilities::InputFocusStack::Push("Pause", false, 0);
	Step(60);
	EXPECT_EQ(State(), PlayerStateId::Roll);
	EXPECT_NEAR(Position().x, 0.0f, 1e-3f);

	CommonUtilities::InputFocusStack::Remove("Pause", 0);
	Step(1);
	EXPECT_NEAR(Position().x, 1200.0f * ourStep, 1e-2f);
	EXPECT_EQ(State(), PlayerStateId::Walk);
}
