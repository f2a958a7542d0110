/*
 * Builds the menu object in three steps: a backdrop sized from the window's resolution, the
 * manager component, and a Play button whose release event calls that component. Releasing Play
 * therefore runs MenuManager::OnPlay, which checks the hub scene before it starts the fade. The
 * resolution is read once, during Build, so the backdrop does not follow a later change of size.
 */
#include "Game/Game/Components/User Interface/MenuManagerPrefab.h"

#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/Double Buffered Rendering/WindowManager.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/User Interface/Button.h"
#include "Game/Game/Components/User Interface/Image.h"
#include "Game/Game/Components/User Interface/MenuButtonColumn.h"
#include "Game/Game/Components/User Interface/MenuManager.h"

using CommonUtilities::Color;

namespace
{
	// Warm stone, light enough for the menu button's dark label at rest and dark enough for its white
	// label under the mouse.
	const Color ourBackground(150, 138, 120, 255);

	Ptr<GameObject> CreateChild(const std::string& aName, const CommonUtilities::Vector3f& aPosition, const Ptr<Transform>& aParent)
	{
		Ptr<GameObject> child = GameObjectManager::CreateGameObject(aName, aPosition, {});
		child->GetTransform()->SetParent(aParent);
		return child;
	}
}

void MenuManagerPrefab::Build()
{
	SetName("Menu Manager");
	const Vesk::PixelSize resolution = WindowManager::GetResolution();
	const float width = static_cast<float>(resolution.width);
	const float height = static_cast<float>(resolution.height);
	CreateBackground(width, height);
	// Has to come before the Play button, which looks this component up on the same object to
	// subscribe it.
	AddComponent<MenuManager>();
	CreatePlayButton();
}

void MenuManagerPrefab::CreateBackground(const float& aWidth, const float& aHeight)
{
	Ptr<Image> background =
		CreateChild("Menu Background", { aWidth * 0.5f, aHeight * 0.5f, 10.0f }, GetTransform())->AddComponent<Image>();
	background->SetColor(ourBackground);
	background->SetPivot({ 0.5f, 0.5f });
	background->SetSize({ aWidth, aHeight });
}

void MenuManagerPrefab::CreatePlayButton()
{
	// The column can be a temporary because just one button is added: no row count or link is
	// needed after this line.
	MenuButtonColumn::Scaled(*this).Add("Play")->GetOnReleaseEvent().Subscribe(GetComponent<MenuManager>(), &MenuManager::OnPlay);
}
