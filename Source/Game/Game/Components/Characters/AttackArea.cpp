#include "Game/Game/Components/Characters/AttackArea.h"

#include "Game/Engine/Components/Collider.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Enemies/Enemy.h"
#include "Game/Game/Components/Level Objects/Crate.h"
#include "Game/Game/Components/Level Objects/CurrencyCrystal.h"
#include "Game/Game/Components/Level Objects/CurrencyGate.h"
#include "Game/Game/Components/Level Objects/HealingStation.h"
#include "Game/Game/Components/Level Objects/Switch.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

namespace
{
	// One kind of object the player's blows hit, told apart by its object's name. The hit says
	// whether the blow refills the player's ammunition.
	struct Target
	{
		std::vector<std::string> names;
		bool (*hit)(GameObject& aTarget, const int& aDamage);
	};

	// One blow per frame: an object that two areas, or two of its colliders, report again in the frame
	// is neither hit again nor refills again.
	template <typename TBreakable>
	bool HitOncePerFrame(GameObject& aTarget, const int& /*aDamage*/)
	{
		Ptr<TBreakable> breakable = aTarget.GetComponent<TBreakable>();
		if (breakable->WasHitThisFrame())
		{
			return false;
		}
		breakable->OnHit();
		return true;
	}

	// The first row naming the touched object acts. The level objects' rows get their hits with the
	// objects' classes; until then they hit nothing.
	const std::vector<Target> ourTargets = {
		{ { "Enemy Flying", "Enemy Grounded" }, [](GameObject& aTarget, const int& aDamage)
			{
				Ptr<Enemy> enemy = aTarget.GetComponent<Enemy>();
				if (enemy->WasHitThisFrame())
				{
					return false;
				}
				enemy->TakeDamage(aDamage);
				std::cout << aDamage << std::endl;
				return true;
			} },
		{ { "Switch" }, [](GameObject& aTarget, const int&) { return aTarget.GetComponent<Switch>()->OnHit(); } },
		{ { "Crate" }, HitOncePerFrame<Crate> },
		{ { "Currency Crystal" }, HitOncePerFrame<CurrencyCrystal> },
		{ { "HealingStation" }, HitOncePerFrame<HealingStation> },
		{ { "Currency Gate" }, [](GameObject& aTarget, const int&)
			{
				aTarget.GetComponent<CurrencyGate>()->OnHit();
				return false;
			} },
	};
}

void AttackArea::Init(Ptr<GameObject> anOwner, bool aFromProjectile)
{
	myOwner = anOwner;
	myFromProjectile = aFromProjectile;
}

void AttackArea::SetDamage(int aDamage)
{
	myDamage = aDamage;
}

const Ptr<GameObject>& AttackArea::GetOwner() const
{
	return myOwner;
}

int AttackArea::GetDamage() const
{
	return myDamage;
}

void AttackArea::Update()
{
	--myLifetime;
	if (myLifetime < 1)
	{
		GetGameObject()->Destroy();
	}
}

void AttackArea::OnTriggerEnter(Ptr<Collider>& anOther)
{
	Ptr<Player> player = Player::GetInstance();
	GameObject& target = *anOther->GetGameObject().operator->();
	if (myOwner.Raw() != player->GetGameObject().Raw())
	{
		if (target.GetName() == "Player")
		{
			player->TakeDamage();
		}
		return;
	}
	HitForPlayer(target);
}

void AttackArea::HitForPlayer(GameObject& aTarget)
{
	const auto row = std::ranges::find_if(ourTargets,
		[&aTarget](const Target& aRow) { return std::ranges::find(aRow.names, aTarget.GetName()) != aRow.names.end(); });
	if (row == ourTargets.end() || row->hit == nullptr)
	{
		return;
	}
	if (row->hit(aTarget, myDamage))
	{
		Player::GetInstance()->AddAmmo(myFromProjectile ? 0 : 1);
	}
}
