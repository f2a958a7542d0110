/*
 * Looks the game's state up afresh at each call, keeping nothing between calls. Object queries
 * walk the object manager's list and drop what IsLive rejects, player queries go through the
 * Player instance and fall back to a neutral value without one, and portals, gates and spawners
 * come from Level, asked only in the "Game" scene. The results are snapshots: a position in them
 * does not follow its object, but the identity handle can be given to Find for a fresh look.
 */
#include "GameEyes.h"

#include "CursorShown.h"

#include "MainMenuTour.h"
#include "ShownUi.h"

#include "Game/Engine/Components/Collider.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/GO System/Scene.h"
#include "Game/Engine/GO System/SceneManager.h"
#include "Game/Game/Components/Characters/CharacterPhysics.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Characters/PlayerStateMachine.h"
#include "Game/Game/Components/Characters/PlayerStats.h"
#include "Game/Game/Components/Enemies/Enemy.h"
#include "Game/Game/Components/Enemies/EnemyStateMachine.h"
#include "Game/Game/Components/Enemies/EnemyStats.h"
#include "Game/Game/Components/Level Flow/Level.h"
#include "Game/Game/Components/Level Objects/BigPortal.h"
#include "Game/Game/Components/Level Objects/Crate.h"
#include "Game/Game/Components/Level Objects/CurrencyCrystal.h"
#include "Game/Game/Components/Level Objects/CurrencyGate.h"
#include "Game/Game/Components/Level Objects/Gate.h"
#include "Game/Game/Components/Level Objects/LevelPortal.h"
#include "Game/Game/Components/Level Objects/Spawner.h"
#include "Game/Game/Components/Level Objects/Switch.h"
#include "Game/Game/Components/User Interface/PauseManager.h"

#include <SDL_mouse.h>

#include <cmath>
#include <sstream>

using CommonUtilities::Vector3f;

namespace
{
	// A broken crystal stays in the level as shards: nothing more to strike.
	bool IsBrokenCrystal(Ptr<GameObject>& anObject)
	{
		constexpr int broken = 2;
		Ptr<CurrencyCrystal> crystal = anObject->GetComponent<CurrencyCrystal>();
		// An object without the component is simply not a broken crystal, so the handle is tested
		// before the stage is read.
		return !crystal.Expired() && crystal->GetStage() >= broken;
	}

	// The expiry test has to come first, as the others reach through the handle. IsDeadEnemy has
	// no such test, so its callers run IsLive before it.
	bool IsLive(Ptr<GameObject>& anObject)
	{
		return !anObject.Expired() && !anObject->IsMarkedForDestroy() && anObject->IsActiveInHierarchy() && !IsBrokenCrystal(anObject);
	}

	bool IsDeadEnemy(Ptr<GameObject>& anObject)
	{
		Ptr<Enemy> enemy = anObject->GetComponent<Enemy>();
		// Anything that is no enemy counts as not dead, which lets crates and other objects pass
		// the name searches.
		return !enemy.Expired() && enemy->GetStats()->GetBlackboard().Get<int>(EnemyStat::Health) <= 0;
	}

	// The extent of the object's first solid collider, or a crate's size when it has none.
	PathBlocker BlockerOf(Ptr<GameObject>& anObject)
	{
		constexpr float fallbackHalfWidth = 60.0f;
		for (Ptr<Collider>& collider : anObject->GetComponents<Collider>())
		{
			const CommonUtilities::AABB3D& bounds = collider->GetBroadBounds();
			const Vector3f size = bounds.myMax - bounds.myMin;
			// Disabled colliders and triggers stop nobody, and a box no more than one unit wide
			// along x or z is passed over for the next collider.
			if (collider->IsEnabled() && !collider->IsTrigger() && size.x > 1.0f && size.z > 1.0f)
			{
				// Middle and half widths: bounds from x 100 to 300 and z 200 to 260 give a middle
				// at (200, 230) with half widths 100 and 30.
				return { (bounds.myMin + bounds.myMax) * 0.5f, size.x * 0.5f, size.z * 0.5f };
			}
		}
		return { anObject->GetTransform()->GetWorldPosition(), fallbackHalfWidth, fallbackHalfWidth };
	}

	// Unlike IsLive, this does not ask whether the object is active, so an inactive portal is
	// found too.
	Ptr<BigPortal> FindBigPortal()
	{
		for (Ptr<GameObject>& object : GameObjectManager::GetGameObjects())
		{
			if (!object.Expired() && !object->IsMarkedForDestroy())
			{
				if (Ptr<BigPortal> portal = object->GetComponent<BigPortal>(); !portal.Expired())
				{
					return portal;
				}
			}
		}
		return {};
	}

	Ptr<UiElement> FindElement(const std::string& aNameOrLabel)
	{
		// The object name wins over the label: a button's label is tried only when no shown
		// element has that name.
		Ptr<UiElement> element = FindShownElement<UiElement>(aNameOrLabel);
		return element.Expired() ? FindShownButton(aNameOrLabel).StaticCast<UiElement>() : element;
	}
}

std::string GameEyes::SceneName() const
{
	return SceneManager::GetCurrentScene()->GetName();
}

std::string GameEyes::LevelName() const
{
	return SceneName() == "Game" ? Level::GetName() : std::string();
}

bool GameEyes::IsPlaying() const
{
	return SceneName() == "Game" && HasPlayer() && !IsFading();
}

bool GameEyes::IsFading() const
{
	// A fade counts as running for as long as an object of this name can be found.
	return !GameObjectManager::Find("Screen Fade").Expired();
}

bool GameEyes::IsCursorShown() const
{
	// The leading colons pick the free function; without them the method would call itself.
	return ::IsCursorShown();
}

bool GameEyes::IsPaused() const
{
	Ptr<GameObject> manager = GameObjectManager::Find("Pause Manager");
	// Scenes without a pause manager count as not paused.
	if (manager.Expired())
	{
		return false;
	}
	Ptr<PauseManager> pause = manager->GetComponent<PauseManager>();
	return !pause.Expired() && pause->IsPaused();
}

bool GameEyes::HasPlayer() const
{
	Ptr<Player> player = Player::GetInstance();
	return !player.Expired() && player->GetGameObject()->IsActiveInHierarchy();
}

Vector3f GameEyes::PlayerPosition() const
{
	Ptr<Player> player = Player::GetInstance();
	// The fallback looks like any other position, so ask HasPlayer where the difference matters.
	return player.Expired() ? Vector3f() : player->GetTransform()->GetWorldPosition();
}

Vector3f GameEyes::PlayerFacing() const
{
	Ptr<Player> player = Player::GetInstance();
	if (player.Expired())
	{
		return {};
	}
	const Vector3f forward = player->GetTransform()->GetForward();
	// Dropping the height shortens the vector, hence the new normalising: forward (0.6, 0.8, 0)
	// becomes (0.6, 0, 0) and then (1, 0, 0).
	Vector3f facing(forward.x, 0.0f, forward.z);
	// A player facing straight up or down leaves no horizontal part; the zero vector is returned
	// as it is, since it has no direction to scale.
	if (facing.Length() > 0.0f)
	{
		facing.Normalize();
	}
	return facing;
}

int GameEyes::PlayerState() const
{
	Ptr<Player> player = Player::GetInstance();
	return player.Expired() ? PlayerStateId::None : player->GetStateMachine()->GetState();
}

std::string GameEyes::PlayerStateName() const
{
	// States without a case here also read as "None", so that text does not prove that there is no
	// player.
	switch (PlayerState())
	{
	case PlayerStateId::MeleeAttack: return "MeleeAttack";
	case PlayerStateId::RangedAttack: return "RangedAttack";
	case PlayerStateId::Roll: return "Roll";
	case PlayerStateId::RollAttack: return "RollAttack";
	case PlayerStateId::Stunned: return "Stunned";
	case PlayerStateId::Walk: return "Walk";
	case PlayerStateId::Death: return "Death";
	case PlayerStateId::Intro: return "Intro";
	case PlayerStateId::NextLevel: return "NextLevel";
	case PlayerStateId::Pickup: return "Pickup";
	default: return "None";
	}
}

bool GameEyes::IsPlayerGrounded() const
{
	Ptr<Player> player = Player::GetInstance();
	return !player.Expired() && player->GetCharacterPhysics()->IsGrounded();
}

int GameEyes::Statistic(const PlayerStatsKey& aKey) const
{
	Ptr<Player> player = Player::GetInstance();
	// Reads the value as an int, so a flag such as RangedAttackUnlocked, stored as a bool, needs
	// its own method.
	return player.Expired() ? 0 : player->GetStats()->GetBlackboard().Get<int>(aKey);
}

bool GameEyes::IsRangedAttackUnlocked() const
{
	Ptr<Player> player = Player::GetInstance();
	return !player.Expired() && player->GetStats()->GetBlackboard().Get<bool>(PlayerStatsKey::RangedAttackUnlocked);
}

std::string GameEyes::Statistics() const
{
	// Without this test a missing player would read as one with zero in every count.
	if (Player::GetInstance().Expired())
	{
		return "no player";
	}
	std::ostringstream text;
	text << "health " << Statistic(PlayerStatsKey::Health) << "/" << Statistic(PlayerStatsKey::MaxHealth) << ", ammo "
		 << Statistic(PlayerStatsKey::Ammo) << "/" << Statistic(PlayerStatsKey::MaxAmmo) << ", currency "
		 << Statistic(PlayerStatsKey::Currency) << ", keystones " << Statistic(PlayerStatsKey::KeystoneProgress) << " (carrying "
		 << Statistic(PlayerStatsKey::CollectedKeystone) << "), ranged " << (IsRangedAttackUnlocked() ? "unlocked" : "locked");
	return text.str();
}

std::vector<GameEyes::SeenObject> GameEyes::Objects(const std::string& aNamePrefix) const
{
	std::vector<SeenObject> seen;
	for (Ptr<GameObject>& object : GameObjectManager::GetGameObjects())
	{
		// IsLive comes first because the name and the enemy check need an object that still
		// exists. An empty prefix matches every name.
		if (IsLive(object) && object->GetName().starts_with(aNamePrefix) && !IsDeadEnemy(object))
		{
			seen.push_back({ object->GetName(), object->GetTransform()->GetWorldPosition(), object });
		}
	}
	return seen;
}

std::optional<GameEyes::SeenObject> GameEyes::Nearest(const std::string& aNamePrefix, const Vector3f& aFrom) const
{
	std::optional<SeenObject> nearest;
	for (SeenObject& object : Objects(aNamePrefix))
	{
		// Height plays no part in the choice, and of two equally near objects the first in the
		// list stays.
		if (!nearest || HorizontalDistance(aFrom, object.position) < HorizontalDistance(aFrom, nearest->position))
		{
			nearest = std::move(object);
		}
	}
	return nearest;
}

std::optional<GameEyes::SeenObject> GameEyes::Find(const Ptr<GameObject>& anIdentity) const
{
	// A copy, because the helpers take a handle they may change while the caller's is const.
	Ptr<GameObject> object = anIdentity;
	if (!IsLive(object) || IsDeadEnemy(object))
	{
		return std::nullopt;
	}
	return SeenObject{ object->GetName(), object->GetTransform()->GetWorldPosition(), object };
}

std::vector<GameEyes::SeenSwitch> GameEyes::Switches() const
{
	std::vector<SeenSwitch> seen;
	for (Ptr<GameObject>& object : GameObjectManager::GetGameObjects())
	{
		if (!IsLive(object))
		{
			continue;
		}
		if (Ptr<Switch> rune = object->GetComponent<Switch>(); !rune.Expired())
		{
			// The gate's id travels with the switch, so a caller can match it to an entry of
			// Gates.
			seen.push_back({ rune->GetGateId(), rune->IsLit(), object->GetTransform()->GetWorldPosition(), object });
		}
	}
	return seen;
}

std::vector<PathBlocker> GameEyes::Blockers(const bool& aWithCrates) const
{
	std::vector<PathBlocker> blockers;
	for (Ptr<GameObject>& object : GameObjectManager::GetGameObjects())
	{
		if (!IsLive(object))
		{
			continue;
		}
		// A currency gate's own Gate never opens: the payment sinks it.
		Ptr<Gate> gate = object->GetComponent<Gate>();
		Ptr<CurrencyGate> currencyGate = object->GetComponent<CurrencyGate>();
		// A currency gate is judged by its payment alone: once paid it no longer blocks, whatever
		// state its Gate reports. Any other gate blocks in every state but Open, so one that is
		// still moving counts as closed.
		const bool closedGate = currencyGate.Expired() ? !gate.Expired() && gate->GetState() != GateState::Open : !currencyGate->IsPaid();
		const bool breakable = !object->GetComponent<Crate>().Expired() || !object->GetComponent<CurrencyCrystal>().Expired();
		// With crates left out only closed gates remain, for a caller that means to break its way
		// through the rest.
		if (closedGate || (aWithCrates && breakable))
		{
			blockers.push_back(BlockerOf(object));
		}
	}
	return blockers;
}

std::vector<GameEyes::SeenEnemy> GameEyes::Enemies() const
{
	std::vector<SeenEnemy> seen;
	for (Ptr<GameObject>& object : GameObjectManager::GetGameObjects())
	{
		if (!IsLive(object))
		{
			continue;
		}
		Ptr<Enemy> enemy = object->GetComponent<Enemy>();
		if (enemy.Expired())
		{
			continue;
		}
		const int health = enemy->GetStats()->GetBlackboard().Get<int>(EnemyStat::Health);
		// The same limit as in IsDeadEnemy, so Enemies and Objects agree on who is dead.
		if (health > 0)
		{
			// The values fill SeenEnemy by position, so their order has to follow its fields: kind
			// and health are both ints and would swap unnoticed.
			seen.push_back({ object->GetName(), object->GetTransform()->GetWorldPosition(), enemy->GetKind(), health, object,
				enemy->GetStateMachine()->GetState() });
		}
	}
	return seen;
}

std::vector<GameEyes::SeenPortal> GameEyes::Portals() const
{
	std::vector<SeenPortal> seen;
	// Level is asked for its portals only in the game scene; elsewhere the list is empty, and
	// Portal then finds nothing.
	if (SceneName() != "Game")
	{
		return seen;
	}
	for (Ptr<LevelPortal>& portal : Level::GetPortals())
	{
		if (!portal.Expired())
		{
			seen.push_back({ portal->GetIndex(), portal->GetDestination(), portal->IsOpen(), portal->GetTransform()->GetWorldPosition() });
		}
	}
	return seen;
}

std::optional<GameEyes::SeenPortal> GameEyes::Portal(const std::uint32_t& anIndex) const
{
	for (SeenPortal& portal : Portals())
	{
		// Matches the portal's own index, not its place in the list, which can shift as expired
		// portals are skipped.
		if (portal.index == anIndex)
		{
			return portal;
		}
	}
	return std::nullopt;
}

std::vector<GameEyes::SeenGate> GameEyes::Gates() const
{
	std::vector<SeenGate> seen;
	if (SceneName() != "Game")
	{
		return seen;
	}
	for (Ptr<Gate>& gate : Level::GetGates())
	{
		if (!gate.Expired())
		{
			// The state is passed on as a plain number, to be compared with GateState.
			seen.push_back({ gate->GetId(), gate->GetState(), gate->GetTransform()->GetWorldPosition() });
		}
	}
	return seen;
}

std::vector<GameEyes::SeenSpawner> GameEyes::Spawners() const
{
	std::vector<SeenSpawner> seen;
	if (SceneName() != "Game")
	{
		return seen;
	}
	for (Ptr<Spawner>& spawner : Level::GetSpawners())
	{
		if (!spawner.Expired())
		{
			seen.push_back({ spawner->GetId(), spawner->GetTransform()->GetWorldPosition() });
		}
	}
	return seen;
}

std::optional<bool> GameEyes::IsBigPortalOpen() const
{
	Ptr<BigPortal> portal = FindBigPortal();
	// The effect is the portal's first child, so a portal without children gives no answer rather
	// than "closed".
	if (portal.Expired() || portal->GetTransform()->GetChildCount() == 0)
	{
		return std::nullopt;
	}
	// Asks about the whole hierarchy: the effect also counts as off while the portal above it is
	// inactive.
	return portal->GetTransform()->GetChild(0)->GetGameObject()->IsActiveInHierarchy();
}

std::optional<Vector3f> GameEyes::BigPortalPosition() const
{
	Ptr<BigPortal> portal = FindBigPortal();
	// Needs no child, so a position can come back where IsBigPortalOpen gives nullopt.
	return portal.Expired() ? std::nullopt : std::optional<Vector3f>(portal->GetTransform()->GetWorldPosition());
}

std::optional<GameEyes::ScreenRectangle> GameEyes::UiRectangle(const std::string& aNameOrLabel) const
{
	Ptr<UiElement> element = FindElement(aNameOrLabel);
	if (element.Expired())
	{
		return std::nullopt;
	}
	// Taken at the moment of the call; an element that moves has to be asked for again before
	// aiming at it.
	return ScreenRectangle{ element->GetMin(), element->GetMax() };
}

int GameEyes::UiElementState(const std::string& aNameOrLabel) const
{
	Ptr<UiElement> element = FindElement(aNameOrLabel);
	// The -1 lies outside the element's own states, which keeps "not shown" apart from the normal
	// state, 0.
	return element.Expired() ? -1 : static_cast<int>(element->GetState());
}

bool GameEyes::IsUiShown(const std::string& anObjectName) const
{
	return IsShown(anObjectName);
}

float HorizontalDistance(const Vector3f& aFrom, const Vector3f& aTo)
{
	// Leaves y out, so floors do not count: from (0, 50, 0) to (3, -20, 4) is 5.
	return std::hypot(aTo.x - aFrom.x, aTo.z - aFrom.z);
}
