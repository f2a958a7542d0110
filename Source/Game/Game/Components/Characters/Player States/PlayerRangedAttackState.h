#pragma once

#include "CommonUtilities/Math/Vector3.h"
#include "Game/Engine/GO System/Component.h"
#include "Game/Engine/Other/Ptr.h"

class GameObject;

// The player's aimed fireball. While Aim is held the arms stay raised and the player turns toward the
// reticle every update; each Attack press throws one projectile while ammunition lasts, and letting
// Aim go lowers the arms (after the shot in progress) and hands back to Walk.
class PlayerRangedAttackState final : public Component
{
public:
	void Start() override;
	void Update() override;
	void OnEnable() override;

private:
	enum Phase : int
	{
		Aiming = 0,
		Shooting = 1,
		Lowering = 2,
	};

	// From the player toward the reticle, in three dimensions; zero without a reticle or on top of it.
	CommonUtilities::Vector3f GetAimDirection();
	void FaceReticle();
	void UpdateAiming();
	void UpdateShooting();
	void UpdateLowering();
	bool CanFire();
	void FireProjectile();
	void Raise(const float& aStartTime);
	void Lower();

	Ptr<GameObject> myReticle;
	Phase myPhase = Aiming;
};
