#include "AimYard.h"
#include "FrameStep.h"
#include "ScriptRun.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/Double Buffered Rendering/WindowManager.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/Characters/Animator.h"
#include "Game/Game/Components/Characters/InputSourceResolver.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Characters/PlayerStateMachine.h"
#include "Game/Game/Components/Characters/PlayerStats.h"
#include "Game/Game/Components/Enemies/Enemy.h"
#include "Game/Game/Components/Enemies/EnemyStats.h"
#include "Game/Game/Components/Level Objects/Crate.h"
#include "IntoTheGame.h"
#include "MountedTestLevel.h"
#include "VirtualPad.h"
#include "WindowEvents.h"

#include <SDL_mouse.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using CommonUtilities::Vector2f;
using CommonUtilities::Vector3f;

namespace
{
	constexpr float ourRollSpeed = 1200.0f;
	// Running first: the Walk state lets the player roll after 0.7 s of it.
	constexpr int ourRunningMeetings = 30;
	// From where the roll key is pressed while running, about how far ahead the roll attack's blow lands
	// (its sphere has a radius of 200): the run until the roll starts, the roll until its seventh clip
	// frame, the roll attack's dash until its tenth, and the blow 200 ahead of the player.
	constexpr float ourRollAttackReach = 720.0f;
	// The most the player can carry, and so the most shots a run throws.
	constexpr int ourMostShots = 5;
	// How far from the player the runs put the reticle.
	constexpr float ourAimDistance = 300.0f;
	// The reticle's offset at the window's edge, from "Json/Data/PlayerBase".
	constexpr float ourAimRange = 700.0f;
	// The wall's face toward the yard, where a shot at it ends.
	constexpr float ourWallFaceX = AimYard::ourWallNear.x + 20.0f;
	const Vector3f ourWallMiddle((AimYard::ourWallNear + AimYard::ourWallFar) * 0.5f);

	float FlatDistance(const Vector3f& aFrom, const Vector3f& aTo)
	{
		return Vector3f(aTo.x - aFrom.x, 0.0f, aTo.z - aFrom.z).Length();
	}

	Vector3f FlatDirection(const Vector3f& aFrom, const Vector3f& aTo)
	{
		return Vector3f(aTo.x - aFrom.x, 0.0f, aTo.z - aFrom.z).GetNormalized();
	}

	template <typename T>
	std::vector<Ptr<T>> FindAll()
	{
		std::vector<Ptr<T>> found;
		for (Ptr<GameObject>& object : GameObjectManager::GetGameObjects())
		{
			if (Ptr<T> component = object->GetComponent<T>(); !component.Expired() && !object->IsMarkedForDestroy())
			{
				found.push_back(component);
			}
		}
		return found;
	}

	// The aim offset, in the window's units (its centre 0, its edges ±1) or the stick's, that puts the
	// reticle at a ground offset from the player: the ground is turned 45 degrees from the screen.
	Vector2f ScreenAim(const Vector3f& aGround)
	{
		const float half = std::sqrt(0.5f);
		return Vector2f((aGround.x - aGround.z) * half, (aGround.x + aGround.z) * half) / ourAimRange;
	}

	// A player's hands on one device, through the window's queue or the virtual pad only.
	class Hands
	{
	public:
		virtual ~Hands() = default;
		virtual const char* GetName() const = 0;
		virtual bool IsPad() const = 0;
		// Away from the camera: W, or the left stick pushed up.
		virtual void Run(bool aDown) = 0;
		// Towards it: S, or the left stick pulled down.
		virtual void RunBack(bool aDown) = 0;
		virtual void Roll(bool aDown) = 0;
		virtual void Attack(bool aDown) = 0;
		virtual void Aim(bool aDown) = 0;
		// Points the aim at a ground offset from the player.
		virtual void AimAt(const Vector3f& aGround) = 0;
	};

	class KeyboardAndMouse : public Hands
	{
	public:
		const char* GetName() const override { return "keyboard and mouse"; }
		bool IsPad() const override { return false; }
		void Run(const bool aDown) override { PushKey(SDL_SCANCODE_W, SDLK_w, aDown); }
		void RunBack(const bool aDown) override { PushKey(SDL_SCANCODE_S, SDLK_s, aDown); }
		void Roll(const bool aDown) override { PushKey(SDL_SCANCODE_SPACE, SDLK_SPACE, aDown); }
		void Attack(const bool aDown) override { PushMouseButton(SDL_BUTTON_LEFT, aDown, Mouse()); }
		void Aim(const bool aDown) override { PushMouseButton(SDL_BUTTON_RIGHT, aDown, Mouse()); }

		void AimAt(const Vector3f& aGround) override
		{
			const Vesk::PixelSize window = WindowManager::GetResolution();
			const Vector2f half(static_cast<float>(window.width) / 2.0f, static_cast<float>(window.height) / 2.0f);
			const Vector2f aim = ScreenAim(aGround);
			myMouse = Vector2f(half.x + aim.x * half.x, half.y + aim.y * half.y);
			PushMouseMotion(*myMouse);
		}

	private:
		// Where the pointer is, the window's middle until it is moved: there is no window before the run.
		Vector2f Mouse() const { return myMouse.value_or(GetWindowMiddle()); }

		std::optional<Vector2f> myMouse;
	};

	class Pad : public Hands
	{
	public:
		explicit Pad(VirtualPad& aPad) : myPad(aPad) {}
		const char* GetName() const override { return "pad"; }
		bool IsPad() const override { return true; }
		void Run(const bool aDown) override { myPad.SetAxis(SDL_CONTROLLER_AXIS_LEFTY, aDown ? SDL_JOYSTICK_AXIS_MIN : 0); }
		void RunBack(const bool aDown) override { myPad.SetAxis(SDL_CONTROLLER_AXIS_LEFTY, aDown ? SDL_JOYSTICK_AXIS_MAX : 0); }
		void Roll(const bool aDown) override { myPad.SetButton(SDL_CONTROLLER_BUTTON_A, aDown); }
		void Attack(const bool aDown) override { myPad.SetButton(SDL_CONTROLLER_BUTTON_X, aDown); }

		// Let go, the stick comes back to rest first: in Walk it would run the player.
		void Aim(const bool aDown) override
		{
			if (!aDown)
			{
				SetLeftStick(Vector2f());
			}
			myPad.SetButton(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, aDown);
		}

		// While aiming the left stick sets the aim: only its direction is kept here.
		void AimAt(const Vector3f& aGround) override { SetLeftStick(ScreenAim(aGround).GetNormalized() * 0.8f); }

		void PressAnyButton(const bool aDown) { myPad.SetButton(SDL_CONTROLLER_BUTTON_DPAD_UP, aDown); }

	private:
		// Up is negative to the window library.
		void SetLeftStick(const Vector2f& aStick)
		{
			myPad.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(aStick.x * SDL_JOYSTICK_AXIS_MAX));
			myPad.SetAxis(SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(-aStick.y * SDL_JOYSTICK_AXIS_MAX));
		}

		VirtualPad& myPad;
	};

	void PressUnboundKey(const bool aDown)
	{
		PushKey(SDL_SCANCODE_K, SDLK_k, aDown);
	}

	// The game as the barrier hook saw it at one meeting.
	struct AimReading
	{
		int state = PlayerStateId::None;
		Vector3f player;
		Vector3f forward;
		int ammo = 0;
		Vector3f reticle;
		bool usingPad = false;
	};

	// What a run found.
	struct Findings
	{
		std::vector<std::string> stepsNotDone;
		// The roll: where it began and ended, and what its clip asks.
		Vector3f rollFrom;
		Vector3f rollTo;
		float dashSeconds = 0.0f;
		int afterRoll = PlayerStateId::None;
		// The crate takes two blows: it stands through the first roll attack and breaks in the second.
		std::vector<bool> crateStandsInRollAttack;
		std::vector<bool> crateStandsAfterRollAttack;
		// The reticle where the aim put it, and the player facing it, for each target.
		int aimsFollowed = 0;
		int aimsFaced = 0;
		// What each shot cost.
		std::vector<int> ammoSpent;
		std::vector<Vector3f> explosions;
		// How far from the enemy each shot exploded, when it did.
		std::vector<float> fromTheEnemy;
		int projectiles = 0;
		int enemyMaxHealth = 0;
		int enemyHealthAfter = 0;
		int damage = 0;
		bool stillAimingWithoutAmmo = false;
		bool loweredToWalk = false;
		// The input source: what the resolver said after each press that should change it.
		std::vector<bool> sourceAfterPresses;
		bool padSourceSeenWithKeyboard = false;
	};

	// One step of a run's script: called once a meeting with the meetings spent in it (0 first),
	// true when done. A step that takes too long is noted and ends the run.
	struct Step
	{
		std::string name;
		int meetingLimit;
		std::function<bool(int aMeeting, const AimReading& aReading)> act;
	};

	// A run in the aim yard, mounted as "Level 1", entered as the level select enters a level with
	// the ranged attack unlocked; from then on only the given hands act.
	class AimYardRun
	{
	public:
		explicit AimYardRun(Hands& aHands) : myHands(aHands) { BuildSteps(); }

		GameRunResult Run()
		{
			const GameRunResult run = RunScript(
				{ .dataFolder = myData.GetPath(), .seed = 21, .frameLimit = 1500, .timeLimit = std::chrono::seconds(600) },
				[this] { AtBarrier(); }, [this] { return myDone; });
			EXPECT_TRUE(myDone) << "the run ended at step " << myStep;
			return run;
		}

		const Findings& GetFindings() const { return myFindings; }

	private:
		void AtBarrier()
		{
			if (myDone)
			{
				return;
			}
			if (!myWay.Next() || !IntoTheGame::IsPlaying("Level 1"))
			{
				return;
			}
			const AimReading reading = Read();
			if (!myHasStarted)
			{
				myHasStarted = true;
				myFindings.enemyMaxHealth = EnemyHealth(EnemyStat::MaxHealth);
			}
			NoteShots();
			myFindings.padSourceSeenWithKeyboard = myFindings.padSourceSeenWithKeyboard || (!myHands.IsPad() && reading.usingPad);
			Step& step = mySteps[myStep];
			if (step.act(myStepMeeting, reading))
			{
				++myStep;
				myStepMeeting = 0;
			}
			else if (++myStepMeeting > step.meetingLimit)
			{
				myFindings.stepsNotDone.push_back(step.name);
				myStep = mySteps.size();
			}
			myLast = reading;
			myDone = myStep == mySteps.size();
		}

		static AimReading Read()
		{
			Ptr<Player> player = Player::GetInstance();
			AimReading reading;
			reading.state = player->GetStateMachine()->GetState();
			reading.player = player->GetTransform()->GetWorldPosition();
			reading.forward = player->GetTransform()->GetForward();
			reading.ammo = player->GetStats()->GetBlackboard().Get<int>(PlayerStatsKey::Ammo);
			reading.reticle = GameObjectManager::Find("Reticle")->GetTransform()->GetWorldPosition();
			reading.usingPad = InputSourceResolver::IsUsingController();
			return reading;
		}

		// By handle, not address: a new projectile or explosion may take the freed address of an old one.
		bool IsFirstSight(const Ptr<GameObject>& anObject)
		{
			std::erase_if(mySeen, [](const Ptr<GameObject>& aSeen) { return aSeen.Expired(); });
			if (std::any_of(mySeen.begin(), mySeen.end(), [&anObject](const Ptr<GameObject>& aSeen) { return aSeen == anObject; }))
			{
				return false;
			}
			mySeen.push_back(anObject);
			return true;
		}

		// Every projectile and explosion, each counted once.
		void NoteShots()
		{
			for (Ptr<GameObject>& object : GameObjectManager::GetGameObjects())
			{
				const bool projectile = object->GetName() == "Projectile";
				if ((projectile || object->GetName() == "Projectile Explosion") && IsFirstSight(object))
				{
					myFindings.projectiles += projectile ? 1 : 0;
					if (!projectile)
					{
						myFindings.explosions.push_back(object->GetTransform()->GetWorldPosition());
					}
				}
			}
		}

		static int EnemyHealth(const EnemyStat::Id& aStat = EnemyStat::Health)
		{
			std::vector<Ptr<Enemy>> enemies = FindAll<Enemy>();
			return enemies.empty() ? -1 : enemies.front()->GetStats()->GetBlackboard().Get<int>(aStat);
		}

		static Vector3f EnemyPosition()
		{
			std::vector<Ptr<Enemy>> enemies = FindAll<Enemy>();
			return enemies.empty() ? AimYard::ourEnemy : enemies.front()->GetTransform()->GetWorldPosition();
		}

		// A press this meeting, let go at the next.
		static bool Press(const int aMeeting, const std::function<void(bool)>& aControl)
		{
			if (aMeeting < 2)
			{
				aControl(aMeeting == 0);
			}
			return aMeeting >= 1;
		}

		void BuildSteps()
		{
			if (myHands.IsPad())
			{
				AddSourceFlips();
			}
			AddRoll();
			AddRollAttack(ourRunningMeetings);
			AddBackingOff();
			AddRollAttack(0);
			AddShot("aim at the wall", [] { return ourWallMiddle; });
			AddShot("aim at the enemy", EnemyPosition);
			// Until the ammunition is gone, whatever a broken crate's pickup gave.
			for (int shot = 0; shot < ourMostShots - 2; ++shot)
			{
				AddShot("aim at the wall again", [] { return ourWallMiddle; }, true);
			}
			AddEmptyShotAndLowering();
			if (myHands.IsPad())
			{
				AddFlip("a key flips back to the keyboard", PressUnboundKey, false);
			}
		}

		void AddFlip(const std::string& aName, std::function<void(bool)> aPress, const bool aToPad)
		{
			mySteps.push_back({ aName, 10, [this, press = std::move(aPress), aToPad](const int aMeeting, const AimReading& aReading) {
				Press(aMeeting, press);
				if (aMeeting >= 1 && aReading.usingPad == aToPad)
				{
					myFindings.sourceAfterPresses.push_back(aReading.usingPad);
					return true;
				}
				return false;
			} });
		}

		void AddSourceFlips()
		{
			Pad& pad = static_cast<Pad&>(myHands);
			const auto button = [&pad](const bool aDown) { pad.PressAnyButton(aDown); };
			AddFlip("a pad button flips to the pad", button, true);
			AddFlip("a key flips to the keyboard", PressUnboundKey, false);
			AddFlip("a pad button flips to the pad again", button, true);
		}

		void AddRoll()
		{
			mySteps.push_back({ "run", ourRunningMeetings + 2, [this](const int aMeeting, const AimReading&) {
				if (aMeeting == 0)
				{
					myHands.Run(true);
				}
				return aMeeting >= ourRunningMeetings;
			} });
			mySteps.push_back({ "roll", 10, [this](const int aMeeting, const AimReading& aReading) {
				Press(aMeeting, [this](const bool aDown) { myHands.Roll(aDown); });
				if (aReading.state != PlayerStateId::Roll)
				{
					return false;
				}
				myHands.Run(false);
				myFindings.rollFrom = myLast.player;
				Vesk::AnimationPlayer& clip = Player::GetInstance()->GetAnimator()->GetCurrentPlayer();
				myFindings.dashSeconds = clip.GetAnimation()->myDuration;
				return true;
			} });
			mySteps.push_back({ "roll ends", 60, [this](const int, const AimReading& aReading) {
				if (aReading.state == PlayerStateId::Roll)
				{
					return false;
				}
				myFindings.rollTo = aReading.player;
				myFindings.afterRoll = aReading.state;
				return true;
			} });
		}

		// Runs at the crate, for at least the given meetings if the last run has not readied the roll.
		void AddRollAttack(const int aRunningMeetings)
		{
			mySteps.push_back({ "run at the crate", 150, [this, aRunningMeetings](const int aMeeting, const AimReading& aReading) {
				if (aMeeting == 0)
				{
					myHands.Run(true);
				}
				if (aMeeting < aRunningMeetings || FlatDistance(aReading.player, AimYard::ourCrate) > ourRollAttackReach)
				{
					return false;
				}
				myHands.Roll(true);
				return true;
			} });
			// The attack goes in only once the roll runs: in Walk it would swing instead.
			mySteps.push_back({ "roll at the crate", 10, [this](const int aMeeting, const AimReading& aReading) {
				if (aMeeting == 0)
				{
					myHands.Roll(false);
				}
				if (aReading.state != PlayerStateId::Roll)
				{
					return false;
				}
				myHands.Run(false);
				myHands.Attack(true);
				return true;
			} });
			mySteps.push_back({ "roll attack", 20, [this](const int aMeeting, const AimReading& aReading) {
				if (aMeeting == 0)
				{
					myHands.Attack(false);
				}
				if (aReading.state != PlayerStateId::RollAttack)
				{
					return false;
				}
				myFindings.crateStandsInRollAttack.push_back(!FindAll<Crate>().empty());
				return true;
			} });
			mySteps.push_back({ "roll attack ends", 60, [this](const int, const AimReading& aReading) {
				if (aReading.state != PlayerStateId::Walk)
				{
					return false;
				}
				myFindings.crateStandsAfterRollAttack.push_back(!FindAll<Crate>().empty());
				return true;
			} });
		}

		// A second of running away from the crate, which readies the next roll: its blow lands as the
		// first one's did.
		void AddBackingOff()
		{
			mySteps.push_back({ "back off", ourRunningMeetings + 2, [this](const int aMeeting, const AimReading&) {
				if (aMeeting == 0 || aMeeting == ourRunningMeetings)
				{
					myHands.RunBack(aMeeting == 0);
				}
				return aMeeting >= ourRunningMeetings;
			} });
		}

		// Raises the aim (once), points it at the target and waits until the reticle and the player
		// follow; then one press of Attack, and the shot's explosion. A shot only while ammunition
		// lasts is skipped without it.
		void AddShot(const std::string& aName, std::function<Vector3f()> aTarget, const bool aWhileAmmoLasts = false)
		{
			mySteps.push_back({ aName, 60, [this, target = std::move(aTarget), aWhileAmmoLasts](const int aMeeting, const AimReading& aReading) {
				mySkipsShot = aWhileAmmoLasts && aReading.ammo == 0;
				if (mySkipsShot)
				{
					return true;
				}
				if (aMeeting == 0 && aReading.state != PlayerStateId::RangedAttack)
				{
					myHands.Aim(true);
				}
				if (aReading.state != PlayerStateId::RangedAttack)
				{
					return false;
				}
				const Vector3f way = FlatDirection(aReading.player, target());
				myHands.AimAt(way * ourAimDistance);
				const Vector3f reticle = aReading.reticle - aReading.player;
				const bool followed = myHands.IsPad() ? FlatDirection(Vector3f(), reticle).Dot(way) > 0.9995f
													  : (reticle - way * ourAimDistance).Length() < 8.0f;
				const bool faced = aReading.forward.Dot(way) > 0.999f;
				if (!followed || !faced)
				{
					return false;
				}
				++myFindings.aimsFollowed;
				++myFindings.aimsFaced;
				myAmmoBeforeShot = aReading.ammo;
				myExplosionsBeforeShot = myFindings.explosions.size();
				return true;
			} });
			mySteps.push_back({ aName + ": shot", 45, [this](const int aMeeting, const AimReading& aReading) {
				if (mySkipsShot)
				{
					return true;
				}
				Press(aMeeting, [this](const bool aDown) { myHands.Attack(aDown); });
				if (myFindings.explosions.size() == myExplosionsBeforeShot)
				{
					return false;
				}
				myFindings.ammoSpent.push_back(myAmmoBeforeShot - aReading.ammo);
				myFindings.fromTheEnemy.push_back(FlatDistance(myFindings.explosions.back(), EnemyPosition()));
				myFindings.enemyHealthAfter = EnemyHealth();
				return true;
			} });
		}

		void AddEmptyShotAndLowering()
		{
			mySteps.push_back({ "shot without ammunition", 30, [this](const int aMeeting, const AimReading& aReading) {
				if (aMeeting == 0)
				{
					myProjectilesBefore = myFindings.projectiles;
				}
				Press(aMeeting, [this](const bool aDown) { myHands.Attack(aDown); });
				if (aMeeting < 20)
				{
					return false;
				}
				myFindings.stillAimingWithoutAmmo = aReading.state == PlayerStateId::RangedAttack &&
					myFindings.projectiles == myProjectilesBefore && aReading.ammo == 0;
				myFindings.enemyHealthAfter = EnemyHealth();
				myFindings.damage = Player::GetInstance()->GetStats()->GetBlackboard().Get<int>(PlayerStatsKey::Damage);
				return true;
			} });
			mySteps.push_back({ "lower", 60, [this](const int aMeeting, const AimReading& aReading) {
				if (aMeeting == 0)
				{
					myHands.Aim(false);
				}
				myFindings.loweredToWalk = aReading.state == PlayerStateId::Walk;
				return myFindings.loweredToWalk;
			} });
		}

		Hands& myHands;
		MountedTestLevel myData{ AimYard::ourName, "Level 1" };
		IntoTheGame myWay{ "Level 1", 0, [] {
			Player::GetInstance()->GetStats()->GetBlackboard().Get<bool>(PlayerStatsKey::RangedAttackUnlocked) = true;
		} };
		bool myHasStarted = false;
		std::vector<Step> mySteps;
		std::size_t myStep = 0;
		int myStepMeeting = 0;
		AimReading myLast;
		Findings myFindings;
		std::vector<Ptr<GameObject>> mySeen;
		int myAmmoBeforeShot = 0;
		bool mySkipsShot = false;
		std::size_t myExplosionsBeforeShot = 0;
		int myProjectilesBefore = 0;
		bool myDone = false;
	};

	void ExpectRollAndAim(Hands& aHands)
	{
		SCOPED_TRACE(aHands.GetName());
		AimYardRun run(aHands);
		const GameRunResult result = run.Run();
		const Findings& found = run.GetFindings();

		ASSERT_EQ(result.exitCode, 0) << result.errors;
		EXPECT_EQ(UnexpectedErrors(result), "");
		EXPECT_EQ(found.stepsNotDone, std::vector<std::string>());

		// The roll: about 1200 a second for the dash clip's length, along the way the player ran.
		ASSERT_GT(found.dashSeconds, 0.0f);
		const float rolled = FlatDistance(found.rollFrom, found.rollTo);
		EXPECT_NEAR(rolled, ourRollSpeed * found.dashSeconds, 2.0f * ourRollSpeed * ourFrameStep);
		const Vector3f rollWay = FlatDirection(found.rollFrom, found.rollTo);
		EXPECT_NEAR(rollWay.x, rollWay.z, 0.02f) << "the roll left the way away from the camera";
		EXPECT_EQ(found.afterRoll, PlayerStateId::Walk);

		// The roll does not touch the crate; each roll attack's blow does.
		EXPECT_EQ(found.crateStandsInRollAttack, (std::vector<bool>{ true, true }));
		EXPECT_EQ(found.crateStandsAfterRollAttack, (std::vector<bool>{ true, false }));

		// Each press one projectile for one ammunition, the second at the enemy, the others at the wall.
		const std::size_t shots = found.ammoSpent.size();
		ASSERT_GE(shots, 3u);
		EXPECT_EQ(found.aimsFollowed, static_cast<int>(shots));
		EXPECT_EQ(found.aimsFaced, static_cast<int>(shots));
		EXPECT_EQ(found.ammoSpent, std::vector<int>(shots, 1));
		EXPECT_EQ(found.projectiles, static_cast<int>(shots)) << "one projectile per press, none without ammunition";
		ASSERT_EQ(found.explosions.size(), shots);
		for (std::size_t shot = 0; shot < shots; ++shot)
		{
			const Vector3f& explosion = found.explosions[shot];
			if (shot != 1)
			{
				EXPECT_NEAR(explosion.x, ourWallFaceX, 15.0f) << "shot " << shot + 1;
				EXPECT_GT(explosion.z, AimYard::ourWallNear.z) << "shot " << shot + 1;
				EXPECT_LT(explosion.z, AimYard::ourWallFar.z) << "shot " << shot + 1;
			}
		}
		EXPECT_LT(found.fromTheEnemy[1], 80.0f) << "the second shot missed the enemy";
		EXPECT_GT(found.damage, 0);
		EXPECT_EQ(found.enemyHealthAfter, found.enemyMaxHealth - found.damage) << "the enemy's health after one shot, a while later";
		EXPECT_TRUE(found.stillAimingWithoutAmmo);
		EXPECT_TRUE(found.loweredToWalk);

		if (aHands.IsPad())
		{
			EXPECT_EQ(found.sourceAfterPresses, (std::vector<bool>{ true, false, true, false }));
		}
		else
		{
			EXPECT_FALSE(found.padSourceSeenWithKeyboard);
		}
	}
}

// Entered as the level select enters a level with the ranged attack unlocked, the aim yard is played
// with the keyboard and mouse only: a second of running and the roll key roll the player about 1200
// a second for the dash clip's length; the roll key then a click roll into a roll attack whose blow
// breaks the crate the roll left whole. Held, the right button raises the aim: the reticle goes where
// the mouse points and the player turns to it; each click throws one fireball for one ammunition,
// which explodes on the wall and on the enemy, whose health drops by the player's damage; with none
// left a click throws nothing. Let go, the button lowers the aim back into Walk.
TEST(RollAndAimWholeGame, RollsRollAttacksAndThrowsWithTheKeyboardAndMouse)
{
	KeyboardAndMouse hands;
	ExpectRollAndAim(hands);
}

// The same with the pad only: the left stick runs, A rolls, X attacks and throws, the right shoulder
// aims with the left stick. A pad button makes the pad the input source and a key the keyboard again.
TEST(RollAndAimWholeGame, RollsRollAttacksAndThrowsWithThePad)
{
	std::optional<VirtualPad> pad;
	Pad hands(AttachPadInSlotZero(pad));
	ExpectRollAndAim(hands);
}
