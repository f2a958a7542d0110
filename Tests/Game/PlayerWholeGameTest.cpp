#include "Engine/brin/graphics/DX11.h"
#include "ScriptRun.h"
#include "PlayerInHub.h"
#include "Game/Engine/Components/Camera.h"
#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/AudioManager.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/Characters/Animator.h"
#include "Game/Game/Components/Characters/AttackArea.h"
#include "Game/Game/Components/Characters/AttackAreaPrefab.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Characters/PlayerStateMachine.h"
#include "Game/Game/Components/Characters/PlayerStats.h"
#include "Platform/Graphics/ReadBack.h"
#include "ReferencePicture.h"
#include "TestYard.h"
#include "WayIntoTheGame.h"

#include <SDL_mouse.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

using CommonUtilities::Vector3f;

namespace
{
	// Where the yard starts the player, and where the camera stays from what it follows.
	const Vector3f ourStartSpot(0.0f, 1200.0f, 0.0f);
	const Vector3f ourCameraOffset(-900.0f, 1270.0f, -900.0f);

	// The player as the barrier hook sees it, while the logic thread waits.
	struct PlayerReading
	{
		int state = PlayerStateId::None;
		Vector3f position;
		float yaw = 0.0f;
		int health = 0;
		int maxHealth = 0;
		int ammo = 0;
		int maxAmmo = 0;
		int clip = 0;
		// The red channel of the colour its model is drawn with: 1 at rest, far above while it flashes.
		float brightness = 0.0f;
		Vector3f cameraPosition;
		// Where the camera looks: the player and, at half its weight, the aiming reticle.
		Vector3f cameraFocus;
	};

	int& Statistic(Ptr<Player>& aPlayer, const PlayerStatsKey& aKey)
	{
		return aPlayer->GetStats()->GetBlackboard().Get<int>(aKey);
	}

	PlayerReading Read(Ptr<Player>& aPlayer)
	{
		PlayerReading reading;
		reading.state = aPlayer->GetStateMachine()->GetState();
		reading.position = aPlayer->GetTransform()->GetWorldPosition();
		reading.yaw = aPlayer->GetTransform()->GetWorldRotation().y;
		reading.health = Statistic(aPlayer, PlayerStatsKey::Health);
		reading.maxHealth = Statistic(aPlayer, PlayerStatsKey::MaxHealth);
		reading.ammo = Statistic(aPlayer, PlayerStatsKey::Ammo);
		reading.maxAmmo = Statistic(aPlayer, PlayerStatsKey::MaxAmmo);
		reading.clip = aPlayer->GetAnimator()->GetCurrentClip();
		reading.brightness =
			aPlayer->GetGameObject()->GetComponent<MeshRenderer>()->GetAnimatedModelInstance().GetColor().r;
		reading.cameraFocus = reading.position;
		if (Ptr<GameObject> reticle = GameObjectManager::Find("Reticle"); !reticle.Expired())
		{
			reading.cameraFocus = (reading.position + reticle->GetTransform()->GetWorldPosition() * 0.5f) / 1.5f;
		}
		if (Ptr<Camera> camera = Camera::GetMainCamera(); !camera.Expired())
		{
			reading.cameraPosition = camera->GetTransform()->GetWorldPosition();
		}
		return reading;
	}

	// Degrees folded into [0, 360).
	float Heading(const float& aYaw)
	{
		const float folded = std::fmod(aYaw, 360.0f);
		return folded < 0.0f ? folded + 360.0f : folded;
	}

	void PushW(const bool aDown)
	{
		PushKey(SDL_SCANCODE_W, SDLK_w, aDown);
	}

	void PushD(const bool aDown)
	{
		PushKey(SDL_SCANCODE_D, SDLK_d, aDown);
	}

	// A blow from someone else, where the player stands.
	void StrikePlayer(Ptr<Player>& aPlayer, const Ptr<GameObject>& anAttacker)
	{
		const Vector3f body = aPlayer->GetTransform()->GetWorldPosition() + Vector3f(0.0f, 40.0f, 0.0f);
		Ptr<AttackAreaPrefab> area = GameObjectManager::Instantiate<AttackAreaPrefab>(body, {});
		area->GetComponent<AttackArea>()->Init(anAttacker, false);
	}

	// Runs the game from its start with the tests' yard as its hub, skipping the logos and clicking Play
	// as a player does, and hands each barrier meeting, from the first at which the player walks in the
	// hub, to the case's script with the meeting's number (0 first) and the player's reading. The script
	// returns false when it has seen enough; the window closes a few frames later.
	class HubRun
	{
	public:
		using Script = std::function<bool(int aMeeting, Ptr<Player>& aPlayer, const PlayerReading& aReading)>;

		HubRun(Script aScript, const int aFrameLimit) : myScript(std::move(aScript)), myFrameLimit(aFrameLimit) {}

		GameRunResult Run()
		{
			const GameRunResult run = RunScript({ .dataFolder = myYard.GetPath(), .seed = 13, .frameLimit = myFrameLimit },
				[this] { AtBarrier(); }, [this] { return myDone; });
			EXPECT_TRUE(myDone) << "the script did not end within " << myFrameLimit << " frames; "
								<< (myMeeting < 0 ? "the player never walked in the hub"
												  : "it ran " + std::to_string(myMeeting) + " meetings");
			return run;
		}

		const std::vector<SoundRequest>& GetPlayedSounds() const { return myPlayedSounds; }
		const Platform::Pixels& GetLastPicture() const { return myLastPicture; }

	private:
		void AtBarrier()
		{
			if (myDone)
			{
				return;
			}
			Ptr<Player> player = Player::GetInstance();
			if (myMeeting < 0)
			{
				if (!IsPlayerWalkingInHub())
				{
					PushGesture(myWay.Next());
					return;
				}
				AudioManager::GetInstance()->SetRequestListener(
					[this](const SoundRequest& aRequest) { myPlayedSounds.push_back(aRequest); });
			}
			++myMeeting;
			myDone = !myScript(myMeeting, player, Read(player));
			if (myDone)
			{
				myLastPicture = Platform::ReadBackBuffer(Vesk::DX11::SwapChain);
				AudioManager::GetInstance()->SetRequestListener({});
			}
		}

		TestYard myYard;
		Script myScript;
		int myFrameLimit;
		WayIntoTheGame myWay;
		int myMeeting = -1;
		bool myDone = false;
		std::vector<SoundRequest> myPlayedSounds;
		Platform::Pixels myLastPicture;
	};

	// The run's last picture, kept for a person to look at.
	void KeepPicture(const Platform::Pixels& aPicture, const std::string& aName)
	{
		const std::filesystem::path path = std::filesystem::current_path() / (aName + ".png");
		ASSERT_TRUE(WritePng(path, aPicture)) << path;
		std::cout << "The run's last picture: " << path.string() << '\n';
	}

	// The middle of the pixels that differ between two pictures of the same view.
	bool FindChangedMiddle(const Platform::Pixels& aFirst, const Platform::Pixels& aSecond, float& anX, float& aY)
	{
		double sumX = 0.0;
		double sumY = 0.0;
		int changed = 0;
		for (std::uint32_t y = 0; y < aFirst.height; ++y)
		{
			for (std::uint32_t x = 0; x < aFirst.width; ++x)
			{
				const std::size_t pixel = (static_cast<std::size_t>(y) * aFirst.width + x) * 4;
				int difference = 0;
				for (std::size_t channel = 0; channel < 3; ++channel)
				{
					difference += std::abs(aFirst.rgba[pixel + channel] - aSecond.rgba[pixel + channel]);
				}
				if (difference > 30)
				{
					sumX += x;
					sumY += y;
					++changed;
				}
			}
		}
		if (changed < 50)
		{
			return false;
		}
		anX = static_cast<float>(sumX / changed);
		aY = static_cast<float>(sumY / changed);
		return true;
	}

	// The direction of a run: where it went between two readings, on the ground plane.
	struct RunLeg
	{
		Vector3f from;
		Vector3f to;
		float yaw = 0.0f;
	};

	void ExpectRunAlong(const RunLeg& aRun, const float& aZSign, const float& aYaw, const std::string& aKey)
	{
		const Vector3f moved = aRun.to - aRun.from;
		EXPECT_GT(moved.x, 150.0f) << aKey;
		EXPECT_NEAR(moved.z, aZSign * moved.x, 0.02f * moved.x) << aKey;
		EXPECT_NEAR(moved.y, 0.0f, 1.0f) << aKey;
		EXPECT_NEAR(Heading(aRun.yaw), aYaw, 0.5f) << aKey;
	}
}

// W and then D run the player across the yard's floor relative to the camera, turning it to face
// the way it runs and stepping with footstep sounds; standing still, it is followed by the camera
// to the camera's offset from its focus and seen in the middle of the picture.
TEST(PlayerWholeGame, RunsWithTheKeysAndIsFollowedByTheCamera)
{
	constexpr int HoldFrames = 24;
	constexpr int SettleFrames = 45;
	RunLeg alongW;
	RunLeg alongD;
	PlayerReading settled;
	Platform::Pixels withPlayer;
	Platform::Pixels withoutPlayer;
	Ptr<MeshRenderer> model;
	HubRun run(
		[&](const int aMeeting, Ptr<Player>& aPlayer, const PlayerReading& aReading) {
			// The keys reach the logic a frame or two after they are pushed: the run is measured once
			// it is under way and has turned.
			constexpr int Measured = 10;
			constexpr int DFrom = HoldFrames;
			constexpr int StillFrom = 2 * HoldFrames;
			constexpr int PictureAt = StillFrom + SettleFrames;
			switch (aMeeting)
			{
			case 0: PushW(true); break;
			case Measured: alongW.from = aReading.position; break;
			case DFrom - 1: alongW.to = aReading.position; alongW.yaw = aReading.yaw; break;
			case DFrom: PushW(false); PushD(true); break;
			case DFrom + Measured: alongD.from = aReading.position; break;
			case StillFrom - 1: alongD.to = aReading.position; alongD.yaw = aReading.yaw; break;
			case StillFrom: PushD(false); break;
			case PictureAt:
				settled = aReading;
				withPlayer = Platform::ReadBackBuffer(Vesk::DX11::SwapChain);
				model = aPlayer->GetGameObject()->GetComponent<MeshRenderer>();
				model->SetEnabled(false);
				break;
			case PictureAt + 4:
				withoutPlayer = Platform::ReadBackBuffer(Vesk::DX11::SwapChain);
				model->SetEnabled(true);
				break;
			case PictureAt + 8: return false;
			default: break;
			}
			return true;
		},
		360);

	const GameRunResult result = run.Run();

	ASSERT_EQ(result.exitCode, 0) << result.errors;
	ExpectRunAlong(alongW, 1.0f, 45.0f, "W");
	ExpectRunAlong(alongD, -1.0f, 135.0f, "D");
	int leftSteps = 0;
	int rightSteps = 0;
	for (const SoundRequest& sound : run.GetPlayedSounds())
	{
		leftSteps += sound.path == "Sound/Walk.wav" ? 1 : 0;
		rightSteps += sound.path == "Sound/Walk_2.wav" ? 1 : 0;
	}
	// One of each a cycle of the run clip, a little over half a second long.
	EXPECT_GE(leftSteps, 2);
	EXPECT_GE(rightSteps, 2);

	EXPECT_EQ(settled.state, PlayerStateId::Walk);
	const Vector3f cameraGap = settled.cameraPosition - (settled.cameraFocus + ourCameraOffset);
	EXPECT_LT(cameraGap.Length(), 5.0f) << "camera at " << settled.cameraPosition.x << ", " << settled.cameraPosition.y
										<< ", " << settled.cameraPosition.z;
	float x = 0.0f;
	float y = 0.0f;
	ASSERT_TRUE(FindChangedMiddle(withPlayer, withoutPlayer, x, y)) << "hiding the player's model changed nothing";
	EXPECT_GT(x, withPlayer.width / 3.0f);
	EXPECT_LT(x, withPlayer.width * 2.0f / 3.0f);
	EXPECT_GT(y, withPlayer.height / 3.0f);
	EXPECT_LT(y, withPlayer.height * 2.0f / 3.0f);
	KeepPicture(run.GetLastPicture(), "player_whole_game_running");
}

// A left-button click swings once: the player goes through MeleeAttack, makes one attack area and
// walks again. Held through the wind-up, the button gives the charged swing, whose area deals double
// damage.
TEST(PlayerWholeGame, SwingsQuickAndChargedWithTheLeftButton)
{
	struct Swing
	{
		bool attacked = false;
		bool charged = false;
		std::vector<int> areaDamages;
		bool walksAgain = false;
	};
	constexpr int ChargeFrom = 40;
	constexpr int HoldFrames = 30;
	Swing quick;
	Swing held;
	Ptr<GameObject> lastArea;
	HubRun run(
		[&](const int aMeeting, Ptr<Player>&, const PlayerReading& aReading) {
			if (aMeeting == 0 || aMeeting == ChargeFrom)
			{
				PushMouseButton(SDL_BUTTON_LEFT, true);
			}
			else if (aMeeting == 1 || aMeeting == ChargeFrom + HoldFrames)
			{
				PushMouseButton(SDL_BUTTON_LEFT, false);
			}
			Swing& swing = aMeeting < ChargeFrom ? quick : held;
			swing.attacked = swing.attacked || aReading.state == PlayerStateId::MeleeAttack;
			swing.charged = swing.charged || (aReading.state == PlayerStateId::MeleeAttack && aReading.clip == 4);
			swing.walksAgain = swing.attacked && aReading.state == PlayerStateId::Walk;
			if (Ptr<GameObject> area = GameObjectManager::Find("AttackArea"); !area.Expired() && !(area == lastArea))
			{
				lastArea = area;
				swing.areaDamages.push_back(area->GetComponent<AttackArea>()->GetDamage());
			}
			return aMeeting < ChargeFrom || !held.walksAgain;
		},
		360);

	const GameRunResult result = run.Run();

	ASSERT_EQ(result.exitCode, 0) << result.errors;
	EXPECT_TRUE(quick.attacked);
	EXPECT_FALSE(quick.charged);
	EXPECT_EQ(quick.areaDamages, std::vector<int>{ 100 });
	EXPECT_TRUE(quick.walksAgain);
	EXPECT_TRUE(held.charged);
	EXPECT_EQ(held.areaDamages, std::vector<int>{ 200 });
	EXPECT_TRUE(held.walksAgain);
	KeepPicture(run.GetLastPicture(), "player_whole_game_swinging");
}

// Someone else's blows: the first of two health costs one, stuns the player and flashes it; the
// second, after the stun, kills it; once the death has played the scene restarts with the player
// walking at the start, its health and ammunition full.
TEST(PlayerWholeGame, IsStunnedThenKilledByBlowsAndStandsAgainRefilled)
{
	struct Readings
	{
		std::vector<int> healthAfterFirst;
		bool stunned = false;
		float brightest = 0.0f;
		bool walkedAfterStun = false;
		bool died = false;
		PlayerReading stoodAgain;
	};
	Readings readings;
	Ptr<GameObject> attacker;
	int struckAt = -1;
	HubRun run(
		[&](const int aMeeting, Ptr<Player>& aPlayer, const PlayerReading& aReading) {
			if (aMeeting == 0)
			{
				attacker = GameObjectManager::CreateGameObject("Enemy", {}, {});
				Statistic(aPlayer, PlayerStatsKey::Health) = 2;
				Statistic(aPlayer, PlayerStatsKey::Ammo) = 0;
				StrikePlayer(aPlayer, attacker);
				return true;
			}
			if (!readings.walkedAfterStun)
			{
				readings.healthAfterFirst.push_back(aReading.health);
				readings.stunned = readings.stunned || aReading.state == PlayerStateId::Stunned;
				readings.brightest = std::max(readings.brightest, aReading.brightness);
				readings.walkedAfterStun = readings.stunned && aReading.state == PlayerStateId::Walk;
				if (readings.walkedAfterStun)
				{
					StrikePlayer(aPlayer, attacker);
					struckAt = aMeeting;
				}
				return true;
			}
			readings.died = readings.died || aReading.state == PlayerStateId::Death;
			if (readings.died && aReading.state == PlayerStateId::Walk)
			{
				readings.stoodAgain = aReading;
				return false;
			}
			return true;
		},
		360);

	const GameRunResult result = run.Run();

	ASSERT_EQ(result.exitCode, 0) << result.errors;
	ASSERT_FALSE(readings.healthAfterFirst.empty());
	for (const int health : readings.healthAfterFirst)
	{
		EXPECT_EQ(health, 1);
	}
	EXPECT_TRUE(readings.stunned);
	EXPECT_GT(readings.brightest, 10.0f) << "the player did not flash";
	EXPECT_TRUE(readings.walkedAfterStun);
	EXPECT_GE(struckAt, 0);
	EXPECT_TRUE(readings.died);
	EXPECT_EQ(readings.stoodAgain.state, PlayerStateId::Walk);
	EXPECT_EQ(readings.stoodAgain.health, readings.stoodAgain.maxHealth);
	EXPECT_EQ(readings.stoodAgain.ammo, readings.stoodAgain.maxAmmo);
	EXPECT_LT((readings.stoodAgain.position - ourStartSpot).Length(), 1.0f);
	KeepPicture(run.GetLastPicture(), "player_whole_game_death");
}

// Running off the floor's open edge drops the player below the world; the scene restarts with it
// walking at the start, refilled, and it stays on the floor rather than falling on with the speed it
// had.
TEST(PlayerWholeGame, FallsOffTheEdgeAndStandsAgainAtTheStart)
{
	constexpr int StandFrames = 20;
	float lowest = std::numeric_limits<float>::max();
	int backAt = -1;
	PlayerReading back;
	std::vector<float> heightsAfter;
	HubRun run(
		[&](const int aMeeting, Ptr<Player>& aPlayer, const PlayerReading& aReading) {
			if (aMeeting == 0)
			{
				Statistic(aPlayer, PlayerStatsKey::Health) = 2;
				Statistic(aPlayer, PlayerStatsKey::Ammo) = 0;
				PushW(true);
				return true;
			}
			if (backAt < 0)
			{
				// Let go once it falls, so that the key is up again when the player is back.
				const float fallen = ourStartSpot.y - 100.0f;
				if (aReading.position.y < fallen && lowest >= fallen)
				{
					PushW(false);
				}
				lowest = std::min(lowest, aReading.position.y);
				if (lowest < 0.0f && (aReading.position - ourStartSpot).Length() < 1.0f)
				{
					backAt = aMeeting;
					back = aReading;
				}
				return true;
			}
			heightsAfter.push_back(aReading.position.y);
			return aMeeting < backAt + StandFrames;
		},
		460);

	const GameRunResult result = run.Run();

	ASSERT_EQ(result.exitCode, 0) << result.errors;
	EXPECT_LT(lowest, 0.0f);
	ASSERT_GE(backAt, 0) << "the player never came back to the start";
	EXPECT_EQ(back.state, PlayerStateId::Walk);
	EXPECT_EQ(back.health, back.maxHealth);
	EXPECT_EQ(back.ammo, back.maxAmmo);
	for (const float height : heightsAfter)
	{
		EXPECT_NEAR(height, ourStartSpot.y, 1.0f);
	}
	KeepPicture(run.GetLastPicture(), "player_whole_game_fall");
}
