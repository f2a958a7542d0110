#include "../PlayerFixture.h"

#include "Game/Engine/GO System/AudioManager.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

using CommonUtilities::Vector3f;

namespace
{
	const std::string ourHitSound = "Sound/Hit_stone-2.wav";
	const std::string ourBreakSound = "Sound/Rock-Breaks-2.wav";

	struct ClipStateCase
	{
		std::string name;
		int state;
		int clip;
		// Heard in this order, at the player, fully positional.
		std::vector<std::pair<std::string, float>> sounds;
	};

	const std::vector<ClipStateCase> ourClipStates = {
		{ "stunned", PlayerStateId::Stunned, PlayerClipId::Damage, { { ourHitSound, 0.5f }, { ourBreakSound, 1.0f } } },
		{ "dead", PlayerStateId::Death, PlayerClipId::Death, {} },
		{ "picking up", PlayerStateId::Pickup, PlayerClipId::GetItem, {} },
	};
}

class PlayerClipStateTest : public PlayerTest
{
protected:
	PlayerClipStateTest()
	{
		AudioManager::GetInstance()->SetRequestListener([this](const SoundRequest& aRequest) { mySounds.push_back(aRequest); });
	}

	~PlayerClipStateTest() override
	{
		AudioManager::GetInstance()->SetRequestListener(nullptr);
	}

	Ptr<Animator> GetAnimator()
	{
		return myPlayer->GetAnimator();
	}

	// The frames the current clip takes from its start to its end.
	int ClipFrames()
	{
		return static_cast<int>(std::lround(GetAnimator()->GetCurrentPlayer().GetAnimation()->myDuration / ourStep));
	}

	// Frames until the player leaves aState, at most aLimit.
	int FramesIn(const int& aState, const int& aLimit)
	{
		int frames = 0;
		while (State() == aState && frames < aLimit)
		{
			Frame();
			++frames;
		}
		return frames;
	}

	// Walking, with a few frames behind it and health to spare.
	void Walk()
	{
		Enter(PlayerStateId::Walk);
		Statistic(PlayerStatsKey::Health) = 3;
		for (int frame = 0; frame < 3; ++frame)
		{
			Frame();
		}
	}

	std::vector<SoundRequest> mySounds;
};

// Each plays its clip once from the start, the stunned one with the hit and then the crack of stone
// at the player, and hands back to Walk on the frame the clip ends, not before.
TEST_F(PlayerClipStateTest, EachPlaysItsClipOnceThenWalks)
{
	for (const ClipStateCase& clipState : ourClipStates)
	{
		SCOPED_TRACE(clipState.name);
		Walk();
		PlaceAt({ 100.0f, ourFloorTop, -200.0f });
		const Vector3f position = myPlayerObject->GetTransform()->GetWorldPosition();
		mySounds.clear();
		Enter(clipState.state);
		EXPECT_EQ(GetAnimator()->GetCurrentClip(), clipState.clip);
		EXPECT_EQ(GetAnimator()->GetCurrentPlayer().GetTime(), 0.0f);
		EXPECT_FALSE(GetAnimator()->GetCurrentPlayer().IsLooping());
		const int clipFrames = ClipFrames();

		Frame();
		std::vector<SoundRequest> expectedSounds;
		for (const auto& [path, volume] : clipState.sounds)
		{
			expectedSounds.push_back({ path, position, volume, 1.0f });
		}
		EXPECT_EQ(mySounds, expectedSounds);

		EXPECT_NEAR(1 + FramesIn(clipState.state, 10 * clipFrames), clipFrames, 1);
		EXPECT_EQ(State(), PlayerStateId::Walk);
	}
}

// Of the statistics only health and ammunition change, to their maxima, and the character physics
// that a sequence may have switched off runs again.
TEST_F(PlayerClipStateTest, DeathRestartsTheSceneWithThePlayerWalkingAndRefilled)
{
	Ptr<GameObject> sceneObject = GameObjectManager::CreateGameObject("Scene Object", {}, {});
	Statistic(PlayerStatsKey::Health) = 1;
	Statistic(PlayerStatsKey::Ammo) = 0;
	myPlayer->TakeDamage();
	ASSERT_EQ(State(), PlayerStateId::Death);
	myPlayer->GetCharacterPhysics()->SetEnabled(false);

	FramesIn(PlayerStateId::Death, 10 * ClipFrames());
	EXPECT_EQ(State(), PlayerStateId::Walk);
	EXPECT_EQ(Statistic(PlayerStatsKey::Health), 6);
	EXPECT_EQ(Statistic(PlayerStatsKey::Ammo), 7);
	EXPECT_EQ(Statistic(PlayerStatsKey::Currency), 30);
	EXPECT_EQ(Statistic(PlayerStatsKey::MaxHealth), 6);
	EXPECT_TRUE(myPlayer->GetCharacterPhysics()->IsEnabled());

	ChangeScene();
	EXPECT_TRUE(sceneObject.Expired());
	Frame();
	EXPECT_EQ(State(), PlayerStateId::Walk);
	EXPECT_EQ(Statistic(PlayerStatsKey::Health), 6);
}

// An upgrade asks for the pickup at the next switch; a blow in the middle of it stuns or kills.
TEST_F(PlayerClipStateTest, HitsDuringPickupCount)
{
	const struct
	{
		const char* name;
		int health;
		int state;
		int clip;
	} cases[] = {
		{ "survived", 3, PlayerStateId::Stunned, PlayerClipId::Damage },
		{ "the last health", 1, PlayerStateId::Death, PlayerClipId::Death },
	};
	for (const auto& hit : cases)
	{
		SCOPED_TRACE(hit.name);
		Walk();
		myPlayer->GetStateMachine()->SetState(PlayerStateId::Pickup, false);
		Frame();
		ASSERT_EQ(State(), PlayerStateId::Pickup);
		Frame();
		Statistic(PlayerStatsKey::Health) = hit.health;

		myPlayer->TakeDamage();
		EXPECT_EQ(Statistic(PlayerStatsKey::Health), hit.health - 1);
		EXPECT_EQ(State(), hit.state);
		EXPECT_EQ(GetAnimator()->GetCurrentClip(), hit.clip);
		FramesIn(hit.state, 10 * ClipFrames());
	}
}

// A second upgrade collected while the first is held up neither restarts the clip nor prolongs it.
TEST_F(PlayerClipStateTest, ASecondPickupRequestChangesNothing)
{
	Walk();
	myPlayer->GetStateMachine()->SetState(PlayerStateId::Pickup, false);
	Frame();
	const int clipFrames = ClipFrames();
	for (int frame = 0; frame < 5; ++frame)
	{
		Frame();
	}
	const float time = GetAnimator()->GetCurrentPlayer().GetTime();

	myPlayer->GetStateMachine()->SetState(PlayerStateId::Pickup, false);
	Frame();
	EXPECT_EQ(State(), PlayerStateId::Pickup);
	EXPECT_EQ(GetAnimator()->GetCurrentClip(), PlayerClipId::GetItem);
	EXPECT_NEAR(GetAnimator()->GetCurrentPlayer().GetTime(), time + ourStep, 1e-4f);
	EXPECT_NEAR(6 + FramesIn(PlayerStateId::Pickup, 10 * clipFrames), clipFrames, 1);
}

// Behind a menu the clip runs out and the state stays; it leaves on the first update after the
// player's layer is on top again.
TEST_F(PlayerClipStateTest, BehindAnotherInputLayerEachWaitsForTheLayerToReturn)
{
	for (const ClipStateCase& clipState : ourClipStates)
	{
		SCOPED_TRACE(clipState.name);
		Walk();
		Statistic(PlayerStatsKey::Ammo) = 0;
		Enter(clipState.state);
		CommonUtilities::InputFocusStack::Push("Pause Menu", false, 1);
		const int clipFrames = ClipFrames();
		for (int frame = 0; frame < clipFrames + 5; ++frame)
		{
			Frame();
		}
		EXPECT_TRUE(GetAnimator()->IsFinished());
		EXPECT_EQ(State(), clipState.state);
		EXPECT_EQ(Statistic(PlayerStatsKey::Ammo), 0);

		CommonUtilities::InputFocusStack::Remove("Pause Menu", 0);
		Frame();
		EXPECT_EQ(State(), PlayerStateId::Walk);
	}
}
