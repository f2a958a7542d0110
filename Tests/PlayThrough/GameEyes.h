#pragma once

#include "PathSearch.h"

#include "CommonUtilities/Math/Vector2.h"
#include "CommonUtilities/Math/Vector3.h"
#include "Game/Engine/Other/Ptr.h"
#include "Game/Game/Components/Characters/PlayerStatsKey.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class GameObject;

// What the automated player reads of the running game, as a player reads it off the screen. Only
// while the logic thread waits (at the barrier, or on the route's turn).
class GameEyes
{
public:
	struct SeenObject
	{
		std::string name;
		CommonUtilities::Vector3f position;
		// Tells namesakes apart; expires with the object.
		Ptr<GameObject> identity;
	};

	struct SeenPortal
	{
		std::uint32_t index = 0;
		std::string destination;
		bool open = false;
		CommonUtilities::Vector3f position;
	};

	struct SeenGate
	{
		std::uint32_t id = 0;
		int state = 0;
		CommonUtilities::Vector3f position;
	};

	struct SeenSwitch
	{
		std::uint32_t gateId = 0;
		bool lit = false;
		CommonUtilities::Vector3f position;
		Ptr<GameObject> identity;
	};

	struct SeenSpawner
	{
		std::uint32_t id = 0;
		CommonUtilities::Vector3f position;
	};

	struct SeenEnemy
	{
		std::string name;
		CommonUtilities::Vector3f position;
		int kind = 0;
		int health = 0;
		Ptr<GameObject> identity;
		// Its EnemyStateId: an attack shows from its wind-up on, as its model rears up.
		int state = 0;
	};

	// Client pixels from the bottom-left corner, y up, as the game reads the mouse.
	struct ScreenRectangle
	{
		CommonUtilities::Vector2f min;
		CommonUtilities::Vector2f max;
		CommonUtilities::Vector2f Centre() const { return (min + max) * 0.5f; }
	};

	std::string SceneName() const;
	// The level of the game scene; empty elsewhere.
	std::string LevelName() const;
	// The game scene shows its level, the player is in it and no fade is running.
	bool IsPlaying() const;
	bool IsFading() const;
	bool IsCursorShown() const;
	bool IsPaused() const;

	// The player exists and stands in the world.
	bool HasPlayer() const;
	CommonUtilities::Vector3f PlayerPosition() const;
	// The horizontal unit direction the player faces.
	CommonUtilities::Vector3f PlayerFacing() const;
	int PlayerState() const;
	std::string PlayerStateName() const;
	bool IsPlayerGrounded() const;
	int Statistic(const PlayerStatsKey& aKey) const;
	bool IsRangedAttackUnlocked() const;
	// "health 3/4, ammo 2/5, currency 120, keystones 1 (carrying 0)".
	std::string Statistics() const;

	// Live objects, active in their hierarchy, whose names start with the prefix; no dead enemies and
	// no broken crystals.
	std::vector<SeenObject> Objects(const std::string& aNamePrefix) const;
	std::optional<SeenObject> Nearest(const std::string& aNamePrefix, const CommonUtilities::Vector3f& aFrom) const;
	// The object of that identity while it lives (an enemy only while it has health left).
	std::optional<SeenObject> Find(const Ptr<GameObject>& anIdentity) const;
	std::vector<SeenEnemy> Enemies() const;
	std::vector<SeenSwitch> Switches() const;
	// What stands in the way and the walk grid does not know of: closed gates (a currency gate until
	// paid) and, unless left out, what breaks (crates, crystals).
	std::vector<PathBlocker> Blockers(const bool& aWithCrates = true) const;
	std::vector<SeenPortal> Portals() const;
	std::optional<SeenPortal> Portal(const std::uint32_t& anIndex) const;
	std::vector<SeenGate> Gates() const;
	std::vector<SeenSpawner> Spawners() const;
	// The hub's big portal shows its effect (it opens with the third keystone); nullopt without one.
	std::optional<bool> IsBigPortalOpen() const;
	std::optional<CommonUtilities::Vector3f> BigPortalPosition() const;

	// The shown UI element of that object name, or else the shown button of that label.
	std::optional<ScreenRectangle> UiRectangle(const std::string& aNameOrLabel) const;
	// Its state: 0 normal, 1 hovered, 2 pressed; -1 while none is shown.
	int UiElementState(const std::string& aNameOrLabel) const;
	bool IsUiShown(const std::string& anObjectName) const;
};

float HorizontalDistance(const CommonUtilities::Vector3f& aFrom, const CommonUtilities::Vector3f& aTo);
