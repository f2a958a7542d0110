#pragma once

#include "Engine/brin/models/AnimationPlayer.h"
#include "Game/Engine/GO System/Component.h"
#include "Game/Engine/Other/Ptr.h"

#include <string>
#include <unordered_map>

class MeshRenderer;

// The player's clips. Ids 11, 15, 16 and 17 are free; 1 and 3 play the same file.
struct PlayerClipId
{
	enum Value : int
	{
		WindupCharge = 0,
		MeleeAttack = 1,
		MeleeAttack01 = 2,
		MeleeAttack02 = 3,
		ChargeAttack = 4,
		Dash = 5,
		DashAttack = 6,
		IdleToRanged = 7,
		RangedAttack = 8,
		Idle = 9,
		Run = 10,
		Damage = 12,
		Death = 13,
		Intro = 14,
		GetItem = 18,
	};
};

// One meaning for both enemy kinds; the flying enemy shows its move when idle.
struct EnemyClipId
{
	enum Value : int
	{
		Idle = 0,
		Move = 1,
		Attack = 2,
		Hit = 3,
		Death = 4,
	};
};

// Plays one skeletal clip at a time on the model of its own object's MeshRenderer; a Play replaces
// the current clip at once. Which clips it holds follows from a name: its own object's ("Player",
// "Crystal") or, as an enemy's model sits on a child, the parent's ("Enemy Flying", "Enemy Grounded").
// The renderer must be on the object before the Animator is added.
class Animator : public Component
{
public:
	void Awake() override;
	void Update() override;

	// Starts aStartTime seconds into the clip or, reversed, that long before its end, running backwards.
	void PlayPlayerClip(int aClipId, const float& aStartTime, bool aLoop, bool aReverse);
	// Always forwards, but keeps the reverse flag of an earlier Play on this object.
	void PlayEnemyClip(int aClipId, const float& aStartTime, bool aLoop);
	void PlayCrystalClip(int aClipId, const float& aStartTime, bool aLoop, bool aReverse);
	// The id last given to PlayPlayerClip, 0 before any; the other Plays leave it.
	int GetCurrentClip() const;

	// The playing clip, open to the states: they time themselves by it, and pause, resume and stop it.
	Vesk::AnimationPlayer& GetCurrentPlayer();
	// The clip's time in whole frames, rounded down.
	int GetCurrentFrame() const;
	// A clip that does not loop has run to its end, or plays nothing.
	bool IsFinished() const;

private:
	using ClipMap = std::unordered_map<int, Vesk::AnimationPlayer>;

	void Play(const ClipMap& aClips, int aClipId, const float& aStartTime, bool aLoop);
	std::string GetParentName();

	bool myReverse = false;
	Vesk::AnimationPlayer myCurrentPlayer;
	int myCurrentPlayerClip = 0;
	ClipMap myPlayerClips;
	ClipMap myEnemyClips;
	ClipMap myCrystalClips;
	Ptr<MeshRenderer> myRenderer;
};
