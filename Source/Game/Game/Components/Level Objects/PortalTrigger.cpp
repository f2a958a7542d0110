/*
 * Decides from the player collider's own list of contacts whether a portal was entered.
 */
#include "Game/Game/Components/Level Objects/PortalTrigger.h"

#include "Game/Engine/Components/Collider.h"
#include "Game/Engine/GO System/GameObject.h"

#include <algorithm>

bool IsPlayerInPortalTrigger(const GameObject& aPortal, Ptr<Collider>& anOther)
{
	if (anOther->GetGameObject()->GetName() != "Player")
	{
		return false;
	}
	const std::vector<Ptr<Collider>>& touched = anOther->GetCollisions();
	return std::any_of(touched.begin(), touched.end(), [&aPortal](const Ptr<Collider>& aCollider)
		{
			// One contact must meet all three conditions. The expiry test comes first because the
			// other two go through the handle.
			return !aCollider.Expired() && aCollider->GetGameObject().Raw() == &aPortal && aCollider->IsTrigger();
		});
}
