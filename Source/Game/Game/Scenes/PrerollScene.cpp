/*
 * Builds the start-up screen from a black background and two logos, all centred in the window, and
 * hands them to a sequence object that gets them once all three exist. The two helpers share the
 * work: one makes a bare image at a point, the other turns it into a logo. Load hides the cursor
 * and OnUnload shows it again, so the two must stay paired.
 */
#include "Game/Game/Scenes/PrerollScene.h"

#include "CommonUtilities/Input/InputHandler.h"
#include "Engine/brin/Time.h"
#include "Game/Engine/Components/Camera2D.h"
#include "Game/Engine/Double Buffered Rendering/WindowManager.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/Level Flow/PrerollSequence.h"
#include "Game/Game/Components/User Interface/Image.h"
#include "Game/Game/Scenes/SceneMusic.h"

#include <algorithm>
#include <string>

using CommonUtilities::Color;
using CommonUtilities::Vector3f;

namespace
{
	Ptr<Image> CreateCenteredImage(const Vector3f& aCenter)
	{
		return GameObjectManager::CreateGameObject("", aCenter, {})->AddComponent<Image>();
	}

	Ptr<Image> CreateLogo(const Vector3f& aCenter, const std::string& aSprite, const float& aScale)
	{
		Ptr<Image> logo = CreateCenteredImage(aCenter);
		logo->SetSprite(aSprite);
		logo->UpdateSize();
		logo->SetScale(aScale);
		// White at zero alpha: a logo is invisible until its alpha is raised.
		logo->SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));
		return logo;
	}
}

void PrerollScene::Init()
{
	myName = "Preroll";
}

void PrerollScene::Load()
{
	Vesk::Time::SetGlobalTimeScale(1.0f);
	CommonUtilities::InputHandler::SetCursorVisible(false);
	GameObjectManager::CreateGameObject("Camera UI", {}, {})->AddComponent<Camera2D>();
	PlaySceneMusic();
	const Vesk::PixelSize resolution = WindowManager::GetResolution();
	const float width = static_cast<float>(resolution.width);
	const float height = static_cast<float>(resolution.height);
	Ptr<PrerollSequence> sequence = GameObjectManager::CreateGameObject("", {}, {})->AddComponent<PrerollSequence>();

	// Half of each side, so a 1920 by 1080 window gives (960, 540).
	const Vector3f center(width * 0.5f, height * 0.5f, 0.0f);
	Ptr<Image> background = CreateCenteredImage(center);
	background->SetSize({ width, height });
	background->SetColor(Color(0.0f, 0.0f, 0.0f, 1.0f));
	// The engine logo is made for 1920 columns and shrinks on narrower windows.
	Ptr<Image> engineLogo = CreateLogo(center, "Sprites/vesk_logo.dds", std::min(1.0f, width / 1920.0f));
	// This logo keeps scale 1 at every width; the engine logo gets 1280 / 1920, about 0.67, on
	// 1280 columns and stays at 1 on 2560.
	Ptr<Image> groupLogo = CreateLogo(center, "Sprites/Logo/group_logo.dds", 1.0f);
	sequence->SetImages(background, engineLogo, groupLogo);
}

void PrerollScene::OnUnload()
{
	CommonUtilities::InputHandler::SetCursorVisible(true);
}
