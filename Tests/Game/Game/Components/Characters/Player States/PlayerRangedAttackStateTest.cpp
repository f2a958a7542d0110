#include "PlayerInputFixture.h"

#include "Game/Game/Components/Characters/PlayerStatsKey.h"

#include <string>
#include <vector>

using CommonUtilities::Vector3f;

namespace
{
	constexpr float ourLaunchHeight = 115.0f;
	constexpr float ourLaunchDistance = 90.0f;
	constexpr float ourSpeed = 5400.0f;
}

// The player stands at the floor's centre with the ranged attack unlocked, two shots of
// ammunition and the reticle 500 units along +x on the floor.
class PlayerRangedAttackStateTest : public PlayerInputTest
{
protected:
	PlayerRangedAttackStateTest()
	{
		myPlayer->GetStats()->GetBlackboard().Get<bool>(PlayerStatsKey::RangedAttackUnlocked) = true;
		myReticle = GameObjectManager::CreateGameObject("Reticle", { 500.0f, ourFloorTop, 0.0f }, {});
	}

	// Aim held from Walk until the state has raised the arms.
	void RaiseArms()
	{
		Hold(VK_RBUTTON);
		for (int frame = 0; frame < 5 && State() != PlayerStateId::RangedAttack; ++frame)
		{
			Step(1);
		}
		ASSERT_EQ(State(), PlayerStateId::RangedAttack);
		ASSERT_EQ(GetAnimator()->GetCurrentClip(), PlayerClipId::IdleToRanged);
		mySounds.clear();
	}

	// One update with Attack pressed on it; optionally Aim let go on the same update.
	void Click(const bool& aReleaseAim = false, const float& aDelta = ourStep)
	{
		Hold(VK_LBUTTON);
		if (aReleaseAim)
		{
			Release(VK_RBUTTON);
		}
		Step(1, aDelta);
		Release(VK_LBUTTON);
	}

	static std::vector<Ptr<GameObject>> Projectiles()
	{
		std::vector<Ptr<GameObject>> found;
		for (Ptr<GameObject>& object : GameObjectManager::GetGameObjects())
		{
			if (object->GetName() == "Projectile" && !object->IsMarkedForDestroy())
			{
				found.push_back(object);
			}
		}
		return found;
	}

	int Throws() const
	{
		int count = 0;
		for (const SoundRequest& sound : mySounds)
		{
			count += sound.path == "Sound/Fireball.wav" ? 1 : 0;
		}
		return count;
	}

	// Steps until the player is back in Walk, for at most a few seconds.
	void StepUntilWalking(const float& aDelta = ourStep)
	{
		for (int frame = 0; frame < 300 && State() != PlayerStateId::Walk; ++frame)
		{
			Step(1, aDelta);
		}
	}

	// The raise clip is playing and its clock runs the way asked; one more update tells.
	bool RaiseClipRuns(const bool& aBackwards)
	{
		const float before = ClipTime();
		Step(1);
		const bool raising = GetAnimator()->GetCurrentClip() == PlayerClipId::IdleToRanged && State() == PlayerStateId::RangedAttack;
		return raising && (aBackwards ? ClipTime() < before : ClipTime() > before);
	}

	Ptr<GameObject> myReticle;
};

// Each click throws one fireball for one shot of ammunition, whether the arms are still rising or a
// shot is already playing; holding the button throws no more, and with the ammunition spent a click
// does nothing and the arms stay up.
TEST_F(PlayerRangedAttackStateTest, OneClickIsOneShotForOneAmmunition)
{
	RaiseArms();
	Click();
	EXPECT_EQ(Projectiles().size(), 1u);
	EXPECT_EQ(Throws(), 1);
	EXPECT_EQ(Statistic(PlayerStatsKey::Ammo), 1);
	ASSERT_EQ(GetAnimator()->GetCurrentClip(), PlayerClipId::RangedAttack);

	Step(1);
	Click();
	EXPECT_EQ(Projectiles().size(), 2u);
	EXPECT_EQ(Throws(), 2);
	EXPECT_EQ(Statistic(PlayerStatsKey::Ammo), 0);
	EXPECT_LT(ClipTime(), 2.0f * ourStep);

	Hold(VK_LBUTTON);
	Step(1);
	Statistic(PlayerStatsKey::Ammo) = 5;
	Step(30);
	Release(VK_LBUTTON);
	EXPECT_EQ(Throws(), 2);

	Statistic(PlayerStatsKey::Ammo) = 0;
	Step(30);
	ASSERT_EQ(GetAnimator()->GetCurrentClip(), PlayerClipId::IdleToRanged);
	Click();
	Step(30);
	EXPECT_EQ(Throws(), 2);
	EXPECT_EQ(Statistic(PlayerStatsKey::Ammo), 0);
	EXPECT_EQ(State(), PlayerStateId::RangedAttack);
	EXPECT_EQ(GetAnimator()->GetCurrentClip(), PlayerClipId::IdleToRanged);
}

// Letting Aim go lowers the arms, but never over a shot: a shot ends first, then lowers or, with Aim
// still held, raises again from where the arms are already up. A click on the update Aim is let go
// still throws, and the lowering starts on that update.
TEST_F(PlayerRangedAttackStateTest, TheArmsLowerOnlyOnceTheShotIsOver)
{
	struct Case
	{
		const char* name;
		bool releaseWithTheClick;
		bool releaseDuringTheShot;
	};
	const Case cases[] = {
		{ "released with the click", true, false },
		{ "released during the shot", false, true },
		{ "held through the shot", false, false },
	};
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.name);
		Release(VK_RBUTTON);
		StepUntilWalking();
		Statistic(PlayerStatsKey::Ammo) = 2;
		RaiseArms();
		Click(testCase.releaseWithTheClick);
		EXPECT_EQ(Throws(), 1);
		if (testCase.releaseWithTheClick)
		{
			EXPECT_TRUE(RaiseClipRuns(true));
			StepUntilWalking();
			EXPECT_EQ(State(), PlayerStateId::Walk);
			continue;
		}
		ASSERT_EQ(GetAnimator()->GetCurrentClip(), PlayerClipId::RangedAttack);
		if (testCase.releaseDuringTheShot)
		{
			Release(VK_RBUTTON);
		}
		const float shotLength = ClipLength();
		float lastShotTime = 0.0f;
		for (int frame = 0; frame < 300 && GetAnimator()->GetCurrentClip() == PlayerClipId::RangedAttack; ++frame)
		{
			lastShotTime = ClipTime();
			Step(1);
			ASSERT_EQ(State(), PlayerStateId::RangedAttack);
		}
		EXPECT_GE(lastShotTime + ourStep, shotLength - 1e-4f);
		if (testCase.releaseDuringTheShot)
		{
			EXPECT_TRUE(RaiseClipRuns(true));
			StepUntilWalking();
			EXPECT_EQ(State(), PlayerStateId::Walk);
			EXPECT_EQ(GetAnimator()->GetCurrentClip(), PlayerClipId::Idle);
			continue;
		}
		EXPECT_EQ(GetAnimator()->GetCurrentClip(), PlayerClipId::IdleToRanged);
		EXPECT_NEAR(ClipTime(), 0.63f, ourStep + 1e-4f);
		EXPECT_GE(ClipTime(), 0.63f - 1e-4f);
		EXPECT_TRUE(RaiseClipRuns(false));
		Step(30);
		EXPECT_EQ(State(), PlayerStateId::RangedAttack);
	}
}

// However long the updates, the reversed raise clip comes to rest at its start and the player walks.
TEST_F(PlayerRangedAttackStateTest, TheLoweringEndsWhateverTheStep)
{
	for (const float delta : { 1.0f / 60.0f, 1.0f / 30.0f, 0.1f, 0.5f })
	{
		SCOPED_TRACE(delta);
		RaiseArms();
		Step(10);
		Release(VK_RBUTTON);
		Step(1, delta);
		ASSERT_TRUE(RaiseClipRuns(true));
		StepUntilWalking(delta);
		EXPECT_EQ(State(), PlayerStateId::Walk);
		EXPECT_EQ(GetAnimator()->GetCurrentClip(), PlayerClipId::Idle);
		EXPECT_TRUE(GetAnimator()->GetCurrentPlayer().IsLooping());
	}
}

// The player turns to the reticle, and a shot leaves 115 above its feet and 90 along the line to
// the reticle, then flies parallel to that line, whatever the reticle's height. With no way to the
// reticle (the player on its spot, or no reticle at all) the shot flies along the player's facing,
// from the same height, instead of hanging in the air.
TEST_F(PlayerRangedAttackStateTest, ShotsLeaveAboveThePlayerAlongTheLineToTheReticle)
{
	struct Case
	{
		const char* name;
		Vector3f reticle;
		bool hasReticle;
		float startYaw;
		Vector3f direction;
		float yaw;
	};
	const Vector3f player(200.0f, ourFloorTop, -100.0f);
	const Case cases[] = {
		{ "level, along +x", player + Vector3f(500.0f, 0.0f, 0.0f), true, 0.0f, { 1.0f, 0.0f, 0.0f }, 90.0f },
		{ "raised, along +z", player + Vector3f(0.0f, 300.0f, 400.0f), true, 90.0f, { 0.0f, 0.6f, 0.8f }, 0.0f },
		{ "lowered, along -z", player + Vector3f(0.0f, -300.0f, -400.0f), true, 90.0f, { 0.0f, -0.6f, -0.8f }, 180.0f },
		{ "on the player", player, true, 0.0f, { 1.0f, 0.0f, 0.0f }, 90.0f },
		{ "no reticle", {}, false, 30.0f, { 0.5f, 0.0f, 0.8660254f }, 30.0f },
	};
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.name);
		if (testCase.hasReticle)
		{
			myReticle->GetTransform()->SetWorldPosition(testCase.reticle);
		}
		else
		{
			myReticle->Destroy();
		}
		Release(VK_RBUTTON);
		StepUntilWalking();
		Statistic(PlayerStatsKey::Ammo) = 1;
		PlaceAt(player);
		Turn(testCase.startYaw);
		RaiseArms();
		PlaceAt(player);
		// A frame of no time: the shot is where it was launched.
		Click(false, 0.0f);
		std::vector<Ptr<GameObject>> shots = Projectiles();
		ASSERT_EQ(shots.size(), 1u);
		EXPECT_NEAR(AngleBetween(Yaw(), testCase.yaw), 0.0f, 1e-2f);
		const Vector3f launch = shots.front()->GetTransform()->GetWorldPosition();
		const Vector3f expected = player + Vector3f(0.0f, ourLaunchHeight, 0.0f) + testCase.direction * ourLaunchDistance;
		EXPECT_NEAR(launch.x, expected.x, 1e-2f);
		EXPECT_NEAR(launch.y, expected.y, 1e-2f);
		EXPECT_NEAR(launch.z, expected.z, 1e-2f);

		const float delta = 1.0f / 1000.0f;
		Step(1, delta);
		const Vector3f velocity = (shots.front()->GetTransform()->GetWorldPosition() - launch) / delta;
		EXPECT_NEAR(velocity.x, testCase.direction.x * ourSpeed, 1.0f);
		EXPECT_NEAR(velocity.y, testCase.direction.y * ourSpeed, 1.0f);
		EXPECT_NEAR(velocity.z, testCase.direction.z * ourSpeed, 1.0f);
		shots.front()->Destroy();
	}
}
