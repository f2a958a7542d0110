#pragma once

#include "Game/Engine/GO System/Component.h"
#include "Game/Engine/Other/Ptr.h"

class GameObject;

// The player's sword. It winds up facing the reticle; letting Attack go during the wind-up swings
// quickly, and a second release during that swing chains one more; holding Attack through the whole
// wind-up gives a charged swing with a wider area and double damage. Each swing makes one attack
// area as it starts and lunges the player forward for a tenth of a second.
class PlayerMeleeAttackState final : public Component
{
public:
	void Start() override;
	void Update() override;
	void OnEnable() override;

private:
	enum Phase : int
	{
		WindUp = 0,
		FirstSwing = 1,
		SecondSwing = 2,
		ChargedSwing = 3,
	};

	struct Swing
	{
		Phase phase;
		float distance;
		float radius;
		int multiplier;
		const char* sound;
		int clip;
	};

	static const Swing ourQuickSwing;
	static const Swing ourSecondSwing;
	static const Swing ourChargedSwing;

	void FaceReticle();
	void UpdateWindUp();
	void UpdateFirstSwing();
	void StartSwing(const Swing& aSwing, const float& aVolume);
	// Forward at aSpeed for the part of this update that falls within the swing's first aTime
	// seconds, so a lunge covers the same distance at any frame rate.
	void Lunge(const float& aSpeed, const float& aTime);
	static void ReturnWhenFinished();

	Phase myPhase = WindUp;
	bool myComboQueued = false;
	float myPhaseTimer = 0.0f;
	float mySwingLungeSpeed = 800.0f;
	float mySwingLungeTime = 0.1f;
	float myChargedLungeSpeed = 1000.0f;
	float myChargedLungeTime = 0.1f;
	Ptr<GameObject> myReticle;
	float mySwingVolume = 0.0f;
};
