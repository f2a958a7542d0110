/*
 * Creates the effect as an object of its own under the portal, so that it can be switched on and
 * off while the portal stays active, as LevelPortal::SetOpen does.
 */
#include "Game/Game/Components/Level Objects/PortalEffect.h"

#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Engine/GO System/GameObjectManager.h"

void AddPortalEffect(GameObject& aPortal, const std::string& aModel)
{
	Ptr<GameObject> effect = GameObjectManager::CreateGameObject("", {}, {});
	effect->AddComponent<MeshRenderer>()->SetModel(aModel, true, "Textured", L"Textures/T_Portal.dds", L"Textures/T_Default_N.dds",
		L"Textures/T_Default_M.dds");
	effect->GetTransform()->SetParent(aPortal.GetTransform());
}
