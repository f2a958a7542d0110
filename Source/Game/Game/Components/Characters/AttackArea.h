#pragma once

#include "Game/Engine/GO System/Component.h"
#include "Game/Engine/Other/Ptr.h"

class GameObject;

// Delivers one blow: for one update and one physics pass it hurts what its trigger touches, then
// removes its object. An area owned by anyone but the player hurts only the player; the player's own
// areas hit the level's objects by name and refill the player's ammunition.
class AttackArea : public Component
{
public:
	// Projectiles' areas refill no ammunition.
	void Init(Ptr<GameObject> anOwner, bool aFromProjectile);
	// What enemies receive.
	void SetDamage(int aDamage);
	const Ptr<GameObject>& GetOwner() const;
	int GetDamage() const;

	void Update() override;
	void OnTriggerEnter(Ptr<Collider>& anOther) override;

private:
	void HitForPlayer(GameObject& aTarget);

	int myLifetime = 1;
	bool myFromProjectile = false;
	Ptr<GameObject> myOwner;
	int myDamage = 0;
};
