#include "FightYard.h"
#include "FightYardFolder.h"
#include "PlayerPosition.h"
#include "ScriptRun.h"
#include "IntoTheFightYard.h"
#include "ReticleAim.h"
#include "Steering.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/Other/RapidJson.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/Characters/Animator.h"
#include "Game/Game/Components/Characters/MagicTrail.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Characters/PlayerStateMachine.h"
#include "Game/Game/Components/Characters/PlayerStats.h"
#include "Game/Game/Components/Enemies/Enemy.h"
#include "Game/Game/Components/Enemies/EnemyKind.h"
#include "Game/Game/Components/Enemies/EnemyStat.h"
#include "Game/Game/Components/Enemies/EnemyStateMachine.h"
#include "Game/Game/Components/Enemies/EnemyStats.h"
#include "Game/Game/Components/Level Flow/Level.h"
#include "Game/Game/Components/Level Objects/Crate.h"
#include "Game/Game/Components/Level Objects/CurrencyCrystal.h"
#include "Game/Game/Components/Level Objects/CurrencyGate.h"
#include "Game/Game/Components/Level Objects/FlyingPickup.h"
#include "Game/Game/Components/Level Objects/Gate.h"
#include "Game/Game/Components/Level Objects/HealingStation.h"
#include "Game/Game/Components/Level Objects/Switch.h"

#include <SDL_mouse.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using CommonUtilities::Vector3f;

namespace
{
	constexpr int ourFramesASecond = 30;
	// Enough to outlast the blows of a fight; the runs prepare it before the level is asked for.
	constexpr int ourPreparedMaxHealth = 30;
	// What a swing reaches: the player stops this far from what it strikes, facing it.
	constexpr float ourStrikingDistance = 200.0f;
	// Where the player waits beside the path before it turns to something beside it.
	constexpr float ourAlongThePath = 40.0f;
	// Meetings the player stands still before it swings, so that its turn has ended.
	constexpr int ourTurnFrames = 8;
	// How near a chasing enemy is when the player starts to wind up a charged swing for it.
	constexpr float ourWindUpReach = 600.0f;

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

	float FlatDistance(const Vector3f& aFrom, const Vector3f& aTo)
	{
		return Vector3f(aTo.x - aFrom.x, 0.0f, aTo.z - aFrom.z).Length();
	}

	int& Statistic(const PlayerStatsKey& aKey)
	{
		return Player::GetInstance()->GetStats()->GetBlackboard().Get<int>(aKey);
	}

	int PlayerState()
	{
		return Player::GetInstance()->GetStateMachine()->GetState();
	}

	Ptr<Gate> FindGate(const int& anId)
	{
		for (Ptr<Gate>& gate : Level::GetGates())
		{
			if (static_cast<int>(gate->GetId()) == anId)
			{
				return gate;
			}
		}
		return {};
	}

	// The player's hands and feet, through the window's queue only: the movement keys and the left
	// button, which swings quick when clicked and charged when held through the wind-up.
	class Hands
	{
	public:
		// Runs towards a spot; true once the player has stood within the reach of it for the given
		// number of meetings, so that a turn begun on the way has ended.
		bool Approach(const Vector3f& aSpot, const float& aReach, const int& aStillFrames = 0)
		{
			if (FlatDistance(PlayerPosition(), aSpot) < aReach)
			{
				mySteering.Stop();
				return ++myStillFrames > aStillFrames;
			}
			myStillFrames = 0;
			mySteering.Towards(PlayerPosition(), aSpot);
			return false;
		}

		// Runs towards a spot for this meeting, which turns the player to it.
		void Turn(const Vector3f& aSpot) { mySteering.Towards(PlayerPosition(), aSpot); }

		// Goes to the point of the path beside a thing and then runs at it, so that the player stands
		// facing it at a swing's distance.
		bool Face(const Vector3f& aThing, const Vector3f& aBeside)
		{
			if (myBeside != aBeside)
			{
				myBeside = aBeside;
				myIsBeside = false;
			}
			myIsBeside = myIsBeside || Approach(aBeside, ourAlongThePath);
			return myIsBeside && Approach(aThing, ourStrikingDistance, ourTurnFrames);
		}

		// A swing starts only while the player walks with the button up. It turns the player to the
		// reticle, which the pointer keeps on what the player faces.
		void Swing(const bool aCharged)
		{
			if (IsBusy())
			{
				return;
			}
			mySteering.Stop();
			++mySwings;
			PushMouseButton(SDL_BUTTON_LEFT, true, myPointer);
			myHeldFrames = 0;
			myIsCharging = aCharged;
			myIsHeld = true;
		}

		int GetSwings() const { return mySwings; }

		bool IsBusy() const { return myIsHeld || PlayerState() != PlayerStateId::Walk; }

		// Once a meeting: points at what the player faces; lets go of the button, at once for a quick
		// swing, once the charged swing has begun for a charged one.
		void Update()
		{
			PointAhead();
			if (!myIsHeld)
			{
				return;
			}
			++myHeldFrames;
			const bool charged = Player::GetInstance()->GetAnimator()->GetCurrentClip() == PlayerClipId::ChargeAttack;
			if (!myIsCharging || charged || myHeldFrames > 2 * ourFramesASecond)
			{
				PushMouseButton(SDL_BUTTON_LEFT, false, myPointer);
				myIsHeld = false;
			}
		}

		void LetGo()
		{
			mySteering.Stop();
			if (myIsHeld)
			{
				PushMouseButton(SDL_BUTTON_LEFT, false, myPointer);
				myIsHeld = false;
			}
			myBeside = Vector3f(std::numeric_limits<float>::max(), 0.0f, 0.0f);
		}

	private:
		// A hand on the mouse follows the player's facing, so that the reticle stays a swing's reach
		// ahead; the pointer moves only when it changes pixel.
		void PointAhead()
		{
			const Vector3f ahead = PlayerPosition() + Player::GetInstance()->GetTransform()->GetForward() * ourStrikingDistance;
			const CommonUtilities::Vector2f pointer = GetPointerOverSpot(PlayerPosition(), ahead);
			if (static_cast<int>(pointer.x) != static_cast<int>(myPointer.x) || static_cast<int>(pointer.y) != static_cast<int>(myPointer.y))
			{
				myPointer = pointer;
				PushMouseMotion(myPointer);
			}
		}

		Steering mySteering;
		CommonUtilities::Vector2f myPointer;
		Vector3f myBeside = Vector3f(std::numeric_limits<float>::max(), 0.0f, 0.0f);
		bool myIsBeside = false;
		int myStillFrames = 0;
		bool myIsHeld = false;
		bool myIsCharging = false;
		int myHeldFrames = 0;
		int mySwings = 0;
	};

	// One step of a run: what the player does in each meeting until the step's outcome holds.
	struct Step
	{
		std::string name;
		std::function<bool()> isDone;
		std::function<void()> act;
		float seconds = 10.0f;
	};

	// What a run saw of every enemy, each logic frame, by the frame counted from the run's first
	// step.
	struct EnemyRecord
	{
		int kind = -1;
		bool fromSpawner = false;
		int maxHealth = 0;
		int firstSeen = -1;
		bool chased = false;
		bool stunned = false;
		int diedAt = -1;
		int deathClipEndedAt = -1;
		int goneAt = -1;
	};

	class EnemyWatch
	{
	public:
		void Update(const int& aFrame)
		{
			std::vector<const GameObject*> present;
			for (Ptr<Enemy>& enemy : FindAll<Enemy>())
			{
				const GameObject* object = enemy->GetGameObject().Raw();
				present.push_back(object);
				EnemyRecord& record = myRecords[object];
				if (record.firstSeen < 0)
				{
					record.firstSeen = aFrame;
					record.kind = enemy->GetKind();
					record.fromSpawner = enemy->IsFromSpawner();
					record.maxHealth = enemy->GetStats()->GetBlackboard().Get<int>(EnemyStat::MaxHealth);
				}
				const int state = enemy->GetStateMachine()->GetState();
				record.chased = record.chased || state == EnemyStateId::Moving;
				record.stunned = record.stunned || state == EnemyStateId::Stunned;
				if (state == EnemyStateId::Dead && record.diedAt < 0)
				{
					record.diedAt = aFrame;
				}
				if (record.diedAt >= 0 && record.deathClipEndedAt < 0 && enemy->GetAnimator()->IsFinished())
				{
					record.deathClipEndedAt = aFrame;
				}
			}
			// A gone enemy's record leaves the map, whose key a new object may take.
			for (auto entry = myRecords.begin(); entry != myRecords.end();)
			{
				if (std::find(present.begin(), present.end(), entry->first) == present.end())
				{
					entry->second.goneAt = aFrame;
					myGone.push_back(entry->second);
					entry = myRecords.erase(entry);
				}
				else
				{
					++entry;
				}
			}
		}

		int Count(const std::function<bool(const EnemyRecord&)>& aTest) const
		{
			const std::vector<EnemyRecord> records = GetRecords();
			return static_cast<int>(std::count_if(records.begin(), records.end(), aTest));
		}

		int GetReward() const
		{
			int reward = 0;
			for (const EnemyRecord& record : GetRecords())
			{
				reward += record.diedAt >= 0 ? record.maxHealth / 100 : 0;
			}
			return reward;
		}

		// How many enemies spawners sent in each wave, that is in one frame; 0 for a wave that came
		// while an enemy of an earlier one still lived.
		std::vector<int> GetWaves() const
		{
			std::vector<EnemyRecord> records = GetRecords();
			std::erase_if(records, [](const EnemyRecord& aRecord) { return !aRecord.fromSpawner; });
			std::sort(records.begin(), records.end(),
				[](const EnemyRecord& aFirst, const EnemyRecord& aSecond) { return aFirst.firstSeen < aSecond.firstSeen; });
			std::vector<int> waves;
			for (std::size_t index = 0; index < records.size(); ++index)
			{
				const int frame = records[index].firstSeen;
				if (index > 0 && frame == records[index - 1].firstSeen)
				{
					++waves.back();
					continue;
				}
				const bool early = std::any_of(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(index),
					[frame](const EnemyRecord& anEarlier) { return anEarlier.diedAt < 0 || anEarlier.diedAt > frame; });
				waves.push_back(early ? 0 : 1);
			}
			return waves;
		}

		// The nearest enemy still alive, of the kind unless it is -1 and sent by a spawner if asked, or
		// an expired handle.
		static Ptr<Enemy> FindNearestAlive(const int& aKind, const bool anOnlySpawned = false)
		{
			Ptr<Enemy> nearest;
			float nearestDistance = std::numeric_limits<float>::max();
			for (Ptr<Enemy>& enemy : FindAll<Enemy>())
			{
				const float distance = FlatDistance(PlayerPosition(), enemy->GetTransform()->GetWorldPosition());
				if (enemy->GetStateMachine()->GetState() != EnemyStateId::Dead && distance < nearestDistance &&
					(aKind < 0 || enemy->GetKind() == aKind) && (!anOnlySpawned || enemy->IsFromSpawner()))
				{
					nearest = enemy;
					nearestDistance = distance;
				}
			}
			return nearest;
		}

		std::string Describe() const
		{
			std::ostringstream text;
			for (const EnemyRecord& record : GetRecords())
			{
				text << "\n  enemy of kind " << record.kind << ": seen " << record.firstSeen << ", chased " << record.chased
					 << ", stunned " << record.stunned << ", died " << record.diedAt << ", death clip ended "
					 << record.deathClipEndedAt << ", gone " << record.goneAt;
			}
			return text.str();
		}

	private:
		std::vector<EnemyRecord> GetRecords() const
		{
			std::vector<EnemyRecord> records = myGone;
			for (const auto& [object, record] : myRecords)
			{
				records.push_back(record);
			}
			return records;
		}

		std::map<const GameObject*, EnemyRecord> myRecords;
		std::vector<EnemyRecord> myGone;
	};

	// Runs the game into the fight yard, mounted as Level 1, by the portal of the given index, with
	// statistics the script prepares while the player waits in the menu; then plays the steps in
	// order through the real input path, reading the game only at the barrier, and stops at the first
	// step that does not come about in its time.
	class FightYardRun
	{
	public:
		FightYardRun(const std::uint32_t& aPortal, std::function<void()> aPrepare, std::vector<Step> someSteps)
			: myWay(aPortal,
				  [aPrepare = std::move(aPrepare)] {
					  Statistic(PlayerStatsKey::MaxHealth) = ourPreparedMaxHealth;
					  Statistic(PlayerStatsKey::Health) = ourPreparedMaxHealth;
					  if (aPrepare)
					  {
						  aPrepare();
					  }
				  }),
			  mySteps(std::move(someSteps))
		{
		}

		GameRunResult Run(const int& aFrameLimit)
		{
			return RunScript(
				{ .dataFolder = myYard.GetPath(), .seed = 16, .frameLimit = aFrameLimit, .timeLimit = std::chrono::seconds(600) },
				[this] { AtBarrier(); }, [this] { return myIsOver; });
		}

		// Empty when every step came about.
		std::string GetFailure() const
		{
			if (myStep >= mySteps.size())
			{
				return "";
			}
			std::ostringstream text;
			text << "step " << myStep + 1 << ", \"" << mySteps[myStep].name << "\", "
				 << (myIsOver ? "did not come about in " + std::to_string(mySteps[myStep].seconds) + " s" : "never began")
				 << "; swings " << myHands.GetSwings() << ", health " << myLastHealth << ", currency " << myLastCurrency << myEnemies.Describe();
			return text.str();
		}

		Hands& GetHands() { return myHands; }
		const EnemyWatch& GetEnemies() const { return myEnemies; }
		// The logic frame counted from the first step's start.
		int GetFrame() const { return myFrame; }
		int GetCurrencyAtStepStart() const { return myCurrencyAtStepStart; }
		int GetHealthAtStepStart() const { return myHealthAtStepStart; }

	private:
		void AtBarrier()
		{
			if (myIsOver)
			{
				return;
			}
			if (!myWay.Next() || !IntoTheFightYard::IsPlaying())
			{
				return;
			}
			++myFrame;
			myEnemies.Update(myFrame);
			myHands.Update();
			myLastHealth = Statistic(PlayerStatsKey::Health);
			myLastCurrency = Statistic(PlayerStatsKey::Currency);
			if (myStepFrames == 0)
			{
				myCurrencyAtStepStart = myLastCurrency;
				myHealthAtStepStart = myLastHealth;
			}
			Step& step = mySteps[myStep];
			if (step.isDone())
			{
				myHands.LetGo();
				myStepFrames = 0;
				myIsOver = ++myStep == mySteps.size();
				return;
			}
			if (++myStepFrames > static_cast<int>(step.seconds * ourFramesASecond))
			{
				myHands.LetGo();
				myIsOver = true;
				return;
			}
			if (step.act)
			{
				step.act();
			}
		}

		FightYardFolder myYard;
		IntoTheFightYard myWay;
		std::vector<Step> mySteps;
		std::size_t myStep = 0;
		int myStepFrames = 0;
		int myFrame = 0;
		int myCurrencyAtStepStart = 0;
		int myHealthAtStepStart = 0;
		int myLastHealth = 0;
		int myLastCurrency = 0;
		Hands myHands;
		EnemyWatch myEnemies;
		bool myIsOver = false;
	};

	int ReadTunedHealth(const std::string& aKind)
	{
		std::ifstream file(std::string(TARNWICK_DATA_DIR) + "/Json/Data/" + aKind + ".json");
		const std::string text{ std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>() };
		rapidjson::Document document;
		document.Parse(text.c_str());
		return document["Health"].GetInt();
	}

	bool NoPickupsInFlight()
	{
		return FindAll<FlyingPickup>().empty();
	}

	// Fights the nearest living enemy of the kind, or of any for -1: runs at it and swings once close.
	void Fight(Hands& someHands, const bool aCharged, const Vector3f& aWaitingSpot, const int& aKind = -1,
		const bool anOnlySpawned = false)
	{
		Ptr<Enemy> enemy = EnemyWatch::FindNearestAlive(aKind, anOnlySpawned);
		if (enemy.Expired())
		{
			someHands.Approach(aWaitingSpot, ourAlongThePath);
			return;
		}
		if (!someHands.IsBusy() && someHands.Approach(enemy->GetTransform()->GetWorldPosition(), ourStrikingDistance, 3))
		{
			someHands.Swing(aCharged);
		}
	}

	// Blows on a crystal beside the path, one accepted hit a step: the crystal reaches the stage and
	// five pickups fly into the player, adding five currency.
	Step CrystalBlow(FightYardRun*& aRun, const Vector3f& aCrystal, const Vector3f& aBeside, const int& aStage)
	{
		auto stage = [] {
			std::vector<Ptr<CurrencyCrystal>> crystals = FindAll<CurrencyCrystal>();
			return crystals.empty() ? -1 : crystals.front()->GetStage();
		};
		return Step{ "a blow on the crystal makes its stage " + std::to_string(aStage) +
				" and flies five pickups into the player, adding five currency",
			[&aRun, stage, aStage] {
				return stage() == aStage && NoPickupsInFlight() &&
					Statistic(PlayerStatsKey::Currency) == aRun->GetCurrencyAtStepStart() + 5;
			},
			[&aRun, stage, aCrystal, aBeside, aStage] {
				if (stage() < aStage && aRun->GetHands().Face(aCrystal, aBeside))
				{
					aRun->GetHands().Swing(false);
				}
			} };
	}
}

// Two enemies in the open see the player, chase it and strike it; a charged swing stuns one and
// swings kill both, each paying its MaxHealth / 100 and gone a second after its death clip. Two
// blows break a crate; each blow on a crystal flies five pickups into the player and breaks it a
// stage further.
TEST(LevelObjectsWholeGame, FightsTwoEnemiesAndBreaksACrateAndACrystal)
{
	FightYardRun* run = nullptr;
	// Away from the portal behind the arrival, which a blow or a step back could carry the player into.
	const Vector3f fightingSpot = FightYard::ourArrivalA + Vector3f(0.0f, 0.0f, 200.0f);
	const Vector3f crateBeside = FightYard::ourCrateA + Vector3f(400.0f, 0.0f, 0.0f);
	const Vector3f crystalBeside = FightYard::ourCrystalA - Vector3f(400.0f, 0.0f, 0.0f);
	int crateHits = 0;
	auto countCrateHits = [&crateHits] {
		for (Ptr<Crate>& crate : FindAll<Crate>())
		{
			crateHits += crate->WasHitThisFrame() ? 1 : 0;
		}
	};
	std::vector<Step> steps = {
		{ "both enemies see the player and chase it", [&] { return run->GetEnemies().Count([](const EnemyRecord& aRecord) { return aRecord.chased; }) == 2; },
			[&] { run->GetHands().Approach(fightingSpot, ourAlongThePath); } },
		{ "a charged swing stuns an enemy",
			[&] { return run->GetEnemies().Count([](const EnemyRecord& aRecord) { return aRecord.stunned; }) > 0; },
			[&] {
				// Wound up, facing the grounded enemy as it comes, so that the swing lands as it arrives;
				// a charged blow kills the flying one outright.
				Ptr<Enemy> enemy = EnemyWatch::FindNearestAlive(EnemyKind::Grounded);
				if (run->GetHands().IsBusy() || !run->GetHands().Approach(fightingSpot, ourAlongThePath) || enemy.Expired())
				{
					return;
				}
				const Vector3f toEnemy = enemy->GetTransform()->GetWorldPosition() - PlayerPosition();
				if (FlatDistance({}, toEnemy) > ourWindUpReach)
				{
					return;
				}
				Vector3f way(toEnemy.x, 0.0f, toEnemy.z);
				way.Normalize();
				if (way.Dot(Player::GetInstance()->GetTransform()->GetForward()) < 0.9f)
				{
					run->GetHands().Turn(enemy->GetTransform()->GetWorldPosition());
					return;
				}
				run->GetHands().Swing(true);
			},
			20.0f },
		{ "an enemy's strike lowers the player's health", [] { return Statistic(PlayerStatsKey::Health) < ourPreparedMaxHealth; }, {}, 15.0f },
		{ "swings kill both enemies, each paying its MaxHealth / 100",
			[&] {
				return run->GetEnemies().Count([](const EnemyRecord& aRecord) { return aRecord.diedAt >= 0; }) == 2 &&
					Statistic(PlayerStatsKey::Currency) == run->GetEnemies().GetReward();
			},
			[&] { Fight(run->GetHands(), false, fightingSpot); }, 40.0f },
		{ "their objects are gone a second after their death clips",
			[&] {
				return run->GetEnemies().Count([](const EnemyRecord& aRecord) {
					const int afterClip = aRecord.goneAt - aRecord.deathClipEndedAt;
					return aRecord.deathClipEndedAt >= 0 && aRecord.goneAt >= 0 && afterClip >= ourFramesASecond - 1 &&
						afterClip <= ourFramesASecond + 2;
				}) == 2;
			},
			{}, 6.0f },
		{ "the first blow on the crate leaves it standing",
			[&] {
				countCrateHits();
				return crateHits == 1 && !FindAll<Crate>().empty() && !run->GetHands().IsBusy();
			},
			[&] {
				if (run->GetHands().Face(FightYard::ourCrateA, crateBeside))
				{
					run->GetHands().Swing(false);
				}
			} },
		{ "the second blow breaks it",
			[&] { return FindAll<Crate>().empty(); },
			[&] {
				if (run->GetHands().Face(FightYard::ourCrateA, crateBeside))
				{
					run->GetHands().Swing(false);
				}
			} },
		{ "what the crate dropped has reached the player", NoPickupsInFlight, {}, 5.0f },
	};
	for (int stage = 1; stage <= 2; ++stage)
	{
		steps.push_back(CrystalBlow(run, FightYard::ourCrystalA, crystalBeside, stage));
	}
	FightYardRun yard(0, {}, std::move(steps));
	run = &yard;

	const GameRunResult result = yard.Run(4000);

	ASSERT_EQ(result.exitCode, 0) << result.errors;
	EXPECT_EQ(yard.GetFailure(), "");
}

// A blow on the switch sends a trail, and the gate it names sinks; beyond it the wave room closes
// that gate behind the player and sends its waves one after another as they are killed, then opens
// its gates. At the currency gate, with 499, a blow shows the prompt; the crystal beside it brings
// the currency past 500, and the next blow sinks the gate over four seconds for exactly 500. The
// keystone is taken within 200 and sets the progress; a blow drains the healing station and its
// pickup heals; the health upgrade raises the maximum health with the pickup animation.
TEST(LevelObjectsWholeGame, OpensGatesFightsTheWavesPaysTheCurrencyGateAndKeepsWhatItTakes)
{
	// What the wave room's enemies pay, from the spawners' entries and the tuning documents.
	const int waveReward = 2 * ReadTunedHealth("EnemyGrounded") / 100 + 2 * ReadTunedHealth("EnemyFlying") / 100;
	FightYardRun* run = nullptr;
	const Vector3f switchBeside(FightYard::ourPathX, FightYard::ourFloor, FightYard::ourSwitch.z);
	const Vector3f inTheRoom(FightYard::ourPathX, FightYard::ourFloor, (FightYard::ourWaveRoomNear.z + FightYard::ourWaveRoomFar.z) / 2.0f);
	const Vector3f beforeTheCurrencyGate = FightYard::ourCurrencyGate - Vector3f(0.0f, 0.0f, 300.0f);
	const Vector3f crystalBeside(FightYard::ourPathX, FightYard::ourFloor, FightYard::ourCrystalB.z);
	const Vector3f stationBeside(FightYard::ourPathX, FightYard::ourFloor, FightYard::ourHealingStation.z);
	auto entrance = [] { return FindGate(FightYard::ourEntranceGateId); };
	auto exit = [] { return FindGate(FightYard::ourExitGateId); };
	auto currencyGate = [] {
		std::vector<Ptr<CurrencyGate>> gates = FindAll<CurrencyGate>();
		return gates.empty() ? Ptr<CurrencyGate>() : gates.front();
	};
	auto strikeCurrencyGate = [&] {
		if (run->GetHands().Face(FightYard::ourCurrencyGate, beforeTheCurrencyGate))
		{
			run->GetHands().Swing(false);
		}
	};
	bool trailSeen = false;
	int paidAt = -1;
	int sunkAt = -1;
	float keystoneDistance = -1.0f;
	bool pickupPlayed = false;
	int maxHealthBefore = 0;
	std::vector<Step> steps = {
		{ "a blow on the switch sends a trail",
			[&] {
				trailSeen = trailSeen || !FindAll<MagicTrail>().empty();
				return trailSeen && FindAll<Switch>().front()->IsLit();
			},
			[&] {
				if (run->GetHands().Face(FightYard::ourSwitch, switchBeside))
				{
					run->GetHands().Swing(false);
				}
			} },
		{ "the gate sinks", [&] { return entrance()->IsOpen() && entrance()->GetTransform()->GetWorldPosition().y <= FightYard::ourFloor - 309.0f; }, {}, 5.0f },
		{ "the player walks through the gate", [] { return PlayerPosition().z > FightYard::ourEntranceGate.z + 100.0f; },
			[&] { run->GetHands().Approach(inTheRoom, ourAlongThePath); } },
		{ "walking into the wave room closes that gate behind the player", [&] { return !entrance()->IsOpen(); },
			[&] { run->GetHands().Approach(inTheRoom, ourAlongThePath); } },
		{ "waves of two, one and one come as they are killed",
			[&] {
				return run->GetEnemies().GetWaves() == std::vector<int>{ 2, 1, 1 } &&
					run->GetEnemies().Count([](const EnemyRecord& aRecord) { return aRecord.fromSpawner && aRecord.diedAt >= 0; }) == 4;
			},
			[&] { Fight(run->GetHands(), false, inTheRoom, -1, true); }, 60.0f },
		{ "then the gates open", [&] { return entrance()->IsOpen() && exit()->IsOpen(); }, {}, 5.0f },
		{ "at 499 a blow on the currency gate shows the prompt",
			[&] { return !currencyGate()->GetPrompt().Expired() && !currencyGate()->IsPaid() && Statistic(PlayerStatsKey::Currency) == 499; },
			strikeCurrencyGate },
		{ "a blow on the crystal beside it brings the currency past 500",
			[] { return NoPickupsInFlight() && Statistic(PlayerStatsKey::Currency) == 504; },
			[&] {
				if (FindAll<FlyingPickup>().empty() && Statistic(PlayerStatsKey::Currency) < 500 &&
					run->GetHands().Face(FightYard::ourCrystalB, crystalBeside))
				{
					run->GetHands().Swing(false);
				}
			} },
		{ "the next blow on the gate takes exactly 500",
			[&] {
				if (currencyGate()->IsPaid() && paidAt < 0)
				{
					paidAt = run->GetFrame();
				}
				return paidAt >= 0 && Statistic(PlayerStatsKey::Currency) == 4;
			},
			strikeCurrencyGate },
		{ "the currency gate sinks 410 over four seconds",
			[&] {
				if (sunkAt < 0 && currencyGate()->GetTransform()->GetWorldPosition().y <= FightYard::ourFloor - 409.0f)
				{
					sunkAt = run->GetFrame();
				}
				const int took = sunkAt - paidAt;
				return sunkAt >= 0 && took >= 4 * ourFramesASecond - 3 && took <= 4 * ourFramesASecond + 3;
			},
			{}, 8.0f },
		{ "the keystone is taken within 200 and sets the progress",
			[&] {
				if (keystoneDistance < 0.0f && Statistic(PlayerStatsKey::KeystoneProgress) == 1)
				{
					keystoneDistance = (PlayerPosition() - FightYard::ourKeystone).Length();
				}
				return keystoneDistance >= 0.0f && keystoneDistance < 200.0f;
			},
			[&] { run->GetHands().Approach(FightYard::ourKeystone, ourAlongThePath); } },
		{ "a blow drains the healing station and its pickup heals",
			[&] { return NoPickupsInFlight() && Statistic(PlayerStatsKey::Health) > run->GetHealthAtStepStart(); },
			[&] {
				if (FindAll<FlyingPickup>().empty() && run->GetHands().Face(FightYard::ourHealingStation, stationBeside))
				{
					run->GetHands().Swing(false);
				}
			} },
		{ "the health upgrade raises the maximum health and plays the pickup animation",
			[&] {
				if (maxHealthBefore == 0)
				{
					maxHealthBefore = Statistic(PlayerStatsKey::MaxHealth);
				}
				pickupPlayed = pickupPlayed || PlayerState() == PlayerStateId::Pickup;
				return pickupPlayed && Statistic(PlayerStatsKey::MaxHealth) == maxHealthBefore + 1;
			},
			[&] { run->GetHands().Approach(FightYard::ourHealthUpgrade, 10.0f); } },
	};
	FightYardRun yard(
		1,
		[waveReward] {
			Statistic(PlayerStatsKey::Currency) = 499 - waveReward;
			// Room for the station's pickup to heal.
			Statistic(PlayerStatsKey::Health) = ourPreparedMaxHealth - 4;
		},
		std::move(steps));
	run = &yard;

	const GameRunResult result = yard.Run(9000);

	ASSERT_EQ(result.exitCode, 0) << result.errors;
	EXPECT_EQ(yard.GetFailure(), "");
}
