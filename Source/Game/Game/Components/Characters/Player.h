#pragma once

#include "Game/Engine/GO System/Component.h"
#include "Game/Engine/Other/Event.h"
#include "Game/Engine/Other/Ptr.h"

class Animator;
class CharacterPhysics;
class PlayerStateMachine;
class PlayerStats;

// The one player character, reached from everywhere to heal, hurt, pay or refill it. It puts the
// player back on the level when it falls below the world and makes the areas of its melee blows.
class Player : public Component
{
public:
	Player();
	~Player() override;
	Player(const Player&) = delete;
	Player& operator=(const Player&) = delete;

	// Empty while no player lives.
	static Ptr<Player> GetInstance();
	// The player's states act only while its input layer is on top: a dialogue, the pause menu or a
	// popup above it holds them.
	static bool HasInputFocus();

	Ptr<PlayerStateMachine> GetStateMachine();
	Ptr<PlayerStats> GetStats();
	Ptr<Animator> GetAnimator();
	Ptr<CharacterPhysics> GetCharacterPhysics();
	// Raised after every change of the currency.
	Event<>* GetOnCurrencyChanged();

	// Up to the maximum health; nothing while dead.
	void Heal(const int& anAmount);
	// Up to the maximum; a negative amount spends.
	void AddAmmo(const int& anAmount);
	void AddCurrency(const int& anAmount);
	// Every hit costs one health, except while rolling, stunned or dead.
	void TakeDamage();
	// One attack area of the player's, aDistance ahead of it and 100 up, dealing the damage
	// statistic times aMultiplier.
	void MeleeHitTest(const float& aDistance, const float& aRadius, int aMultiplier);
	// Below the world, or lost to a position that is no number, the scene restarts with the player
	// walking, refilled and no longer falling.
	void RespawnIfFallen();

	void Awake() override;
	void Start() override;
	void Update() override;
	void OnSceneUnloaded() override;
	void OnSceneLoaded() override;

private:
	static Player* ourInstance;

	Ptr<PlayerStateMachine> myStateMachine;
	Ptr<PlayerStats> myStats;
	Ptr<Animator> myAnimator;
	Ptr<CharacterPhysics> myCharacterPhysics;
	Event<> myOnCurrencyChanged;
};
