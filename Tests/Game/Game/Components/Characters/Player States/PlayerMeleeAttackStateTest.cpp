#include "PlayerInputFixture.h"

#include "Game/Game/Components/Characters/AttackArea.h"

#include <string>
#include <vector>

using CommonUtilities::Vector3f;

namespace
{
	struct Area
	{
		Vector3f position;
		float radius = 0.0f;
		int damage = 0;
		bool ownedByThePlayer = false;
	};

	enum class Grip
	{
		// Let go on the update after the press.
		Briefly,
		// Held until the swing is over.
		Throughout,
		// Let go on the update at which the wind-up clip ends.
		UntilTheWindUpEnds,
	};

	// The player swings from the floor's centre facing +x, with a damage statistic of 100.
	class PlayerMeleeAttackStateTest : public PlayerInputTest
	{
	protected:
		void StandFacingX()
		{
			Enter(PlayerStateId::Walk);
			PlaceAt({ 0.0f, ourFloorTop, 0.0f });
			Turn(90.0f);
			Step(1);
			mySounds.clear();
			myAreas.clear();
		}

		// An area lives until the update after the one that made it, so any area found after a
		// frame is new.
		void StepAndRecord(const int& aCount, const float& aDelta = ourStep)
		{
			for (int frame = 0; frame < aCount; ++frame)
			{
				Step(1, aDelta);
				Ptr<GameObject> object = GameObjectManager::Find("AttackArea");
				if (object.Expired())
				{
					continue;
				}
				Ptr<AttackArea> area = object->GetComponent<AttackArea>();
				myAreas.push_back({ object->GetTransform()->GetWorldPosition(), object->GetComponent<SphereCollider>()->GetShape().myRadius,
					area->GetDamage(), area->GetOwner().Raw() == myPlayerObject.Raw() });
			}
		}

		// Steps until the player is back in Walk, for at most a few seconds.
		void StepUntilWalking(const float& aDelta = ourStep)
		{
			for (int frame = 0; frame < 600 && State() != PlayerStateId::Walk; ++frame)
			{
				StepAndRecord(1, aDelta);
			}
			ASSERT_EQ(State(), PlayerStateId::Walk);
		}

		void Swing(const Grip& aGrip, const float& aDelta)
		{
			Hold(VK_LBUTTON);
			StepAndRecord(1, aDelta);
			ASSERT_EQ(State(), PlayerStateId::MeleeAttack);
			ASSERT_EQ(GetAnimator()->GetCurrentClip(), PlayerClipId::WindupCharge);
			if (aGrip == Grip::UntilTheWindUpEnds)
			{
				while (ClipTime() + aDelta < ClipLength())
				{
					StepAndRecord(1, aDelta);
				}
				ASSERT_FALSE(GetAnimator()->IsFinished());
			}
			if (aGrip != Grip::Throughout)
			{
				Release(VK_LBUTTON);
			}
			StepUntilWalking(aDelta);
			Release(VK_LBUTTON);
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

		std::vector<Area> myAreas;
	};

	// A quick swing hits once 150 ahead with radius 100 and the damage statistic, and lunges 80 units
	// (800 for 0.1 s) whatever the frame time; held through the wind-up, even when let go on the update
	// at which it ends, the swing is charged: 200 ahead, radius 200, double damage, a lunge of 100.
	TEST_F(PlayerMeleeAttackStateTest, ReleaseDuringTheWindUpSwingsQuickHoldingThroughChargesTheSwing)
	{
		struct Case
		{
			std::string name;
			Grip grip;
			float delta;
			float distance;
			float radius;
			int damage;
			std::string sound;
			float volume;
			float lunge;
		};
		const std::vector<Case> cases = {
			{ "quick", Grip::Briefly, ourStep, 150.0f, 100.0f, 100, "Sound/Sword-Whoosh_2.wav", 0.5f, 80.0f },
			{ "quick at 60 frames a second", Grip::Briefly, 1.0f / 60.0f, 150.0f, 100.0f, 100, "Sound/Sword-Whoosh_2.wav", 0.5f, 80.0f },
			{ "quick at uneven frames", Grip::Briefly, 0.045f, 150.0f, 100.0f, 100, "Sound/Sword-Whoosh_2.wav", 0.5f, 80.0f },
			{ "charged", Grip::Throughout, ourStep, 200.0f, 200.0f, 200, "Sound/Heavy.wav", 1.0f, 100.0f },
			{ "let go as the wind-up ends", Grip::UntilTheWindUpEnds, ourStep, 200.0f, 200.0f, 200, "Sound/Heavy.wav", 1.0f, 100.0f },
		};
		for (const Case& testCase : cases)
		{
			SCOPED_TRACE(testCase.name);
			StandFacingX();
			Swing(testCase.grip, testCase.delta);

			ASSERT_EQ(myAreas.size(), 1u);
			const Area& area = myAreas.front();
			EXPECT_NEAR(area.position.x, testCase.distance, 1e-3f);
			EXPECT_NEAR(area.position.y, ourFloorTop + 100.0f, 1e-3f);
			EXPECT_NEAR(area.position.z, 0.0f, 1e-3f);
			EXPECT_EQ(area.radius, testCase.radius);
			EXPECT_EQ(area.damage, testCase.damage);
			EXPECT_TRUE(area.ownedByThePlayer);
			ASSERT_EQ(HeardSounds(), std::vector<std::string>{ testCase.sound });
			EXPECT_EQ(mySounds.front().position, Vector3f(0.0f, ourFloorTop, 0.0f));
			EXPECT_FLOAT_EQ(mySounds.front().volume, testCase.volume);
			EXPECT_FLOAT_EQ(mySounds.front().spatialBlend, 1.0f);
			EXPECT_NEAR(Position().x, testCase.lunge, 1e-2f);
			EXPECT_NEAR(Position().z, 0.0f, 1e-3f);
		}
	}

	// A release during the first swing waits for its frame 10 to start the second; a release during the
	// second starts nothing more.
	TEST_F(PlayerMeleeAttackStateTest, OnlyTwoQuickSwingsChainAndTheSecondWaitsForFrameTen)
	{
		constexpr float delta = 1.0f / 60.0f;
		StandFacingX();
		Hold(VK_LBUTTON);
		StepAndRecord(1, delta);
		Release(VK_LBUTTON);
		StepAndRecord(1, delta);
		ASSERT_EQ(GetAnimator()->GetCurrentClip(), PlayerClipId::MeleeAttack01);
		Hold(VK_LBUTTON);
		StepAndRecord(1, delta);
		Release(VK_LBUTTON);
		int lastFrame = -1;
		for (int frame = 0; frame < 120 && GetAnimator()->GetCurrentClip() == PlayerClipId::MeleeAttack01; ++frame)
		{
			lastFrame = GetAnimator()->GetCurrentFrame();
			StepAndRecord(1, delta);
		}
		ASSERT_EQ(GetAnimator()->GetCurrentClip(), PlayerClipId::MeleeAttack02);
		EXPECT_EQ(lastFrame, 9);
		EXPECT_EQ(myAreas.size(), 2u);

		Hold(VK_LBUTTON);
		StepAndRecord(2, delta);
		Release(VK_LBUTTON);
		StepUntilWalking(delta);
		ASSERT_EQ(myAreas.size(), 2u);
		EXPECT_EQ(myAreas.at(1).damage, 100);
		EXPECT_EQ(myAreas.at(1).radius, 100.0f);
		EXPECT_EQ(HeardSounds(), (std::vector<std::string>{ "Sound/Sword-Whoosh_2.wav", "Sound/Sword-Whoosh.wav" }));
		// Two lunges of 80, the second from where the first ended.
		EXPECT_NEAR(Position().x, 160.0f, 1e-2f);
	}

	// Under the pause menu the wind-up clip plays to its end and a release goes unseen; back on top, the
	// finished wind-up gives the charged swing.
	TEST_F(PlayerMeleeAttackStateTest, AWindUpFinishedWithoutTheFocusChargesWhenItReturns)
	{
		StandFacingX();
		Hold(VK_LBUTTON);
		StepAndRecord(1);
		CommonUtilities::InputFocusStack::Push("Pause", false, 0);
		StepAndRecord(60);
		Release(VK_LBUTTON);
		StepAndRecord(2);
		EXPECT_TRUE(GetAnimator()->IsFinished());
		EXPECT_EQ(State(), PlayerStateId::MeleeAttack);
		EXPECT_TRUE(myAreas.empty());

		CommonUtilities::InputFocusStack::Remove("Pause", 0);
		StepAndRecord(1);
		ASSERT_EQ(myAreas.size(), 1u);
		EXPECT_EQ(myAreas.front().damage, 200);
		EXPECT_EQ(GetAnimator()->GetCurrentClip(), PlayerClipId::ChargeAttack);
	}

	// The swing turns to the reticle when there is one; without one the player keeps its facing, and a
	// reticle that appears later is found by the next swing.
	TEST_F(PlayerMeleeAttackStateTest, TheSwingFacesTheReticleOrKeepsTheFacingWithoutOne)
	{
		StandFacingX();
		Turn(30.0f);
		Swing(Grip::Briefly, ourStep);
		EXPECT_NEAR(Yaw(), 30.0f, 1e-3f);
		ASSERT_EQ(myAreas.size(), 1u);
		EXPECT_NEAR(myAreas.front().position.x, 75.0f, 1e-2f);

		GameObjectManager::CreateGameObject("Reticle", { 0.0f, ourFloorTop, -500.0f }, {});
		StandFacingX();
		Swing(Grip::Briefly, ourStep);
		EXPECT_NEAR(AngleBetween(Yaw(), 180.0f), 0.0f, 1e-3f);
		ASSERT_EQ(myAreas.size(), 1u);
		EXPECT_NEAR(myAreas.front().position.z, -150.0f, 1e-2f);
		EXPECT_NEAR(myAreas.front().position.x, 0.0f, 1e-2f);
	}
}
