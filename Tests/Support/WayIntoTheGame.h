#pragma once

#include "CommonUtilities/Math/Vector2.h"
#include "Engine/brin/EngineCreateParameters.h"
#include "Game/Engine/Double Buffered Rendering/WindowManager.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/GO System/Scene.h"
#include "Game/Engine/GO System/SceneManager.h"
#include "Game/Game/Components/User Interface/Button.h"
#include "PreparedWalk.h"
#include "WindowEvents.h"

#include <algorithm>
#include <string>

// Where the menu's Play button stands on a screen of the given size, as the game reads the mouse:
// the place of the main menu's first button, half its height below the middle of the screen.
inline CommonUtilities::Vector2f GetPlayButtonCentre(const Vesk::PixelSize& aScreen)
{
	const float height = static_cast<float>(aScreen.height);
	const float scale = std::clamp(height / 1080.0f, 0.5f, 1.0f);
	return { static_cast<float>(aScreen.width) * 0.5f, height * 0.5f - 50.0f * scale };
}

// The menu's Play button, or an expired handle outside the menu. Logic thread, or while it waits.
inline Ptr<Button> FindPlayButton()
{
	Ptr<GameObject> object = GameObjectManager::Find("Play Button");
	return object.Expired() ? Ptr<Button>() : object->GetComponent<Button>();
}

enum class Gesture
{
	None,
	PressEsc,
	ReleaseEsc,
	PointAtPlay,
	PressLeft,
	ReleaseLeft,
};

// Whether a run into the game scene sees the opening sequence that the player's first activation
// plays, or has the player walk before Play, as the level select would have it.
enum class Opening
{
	Skipped,
	Played,
};

// The way a player goes from the start into the game scene: Esc skips the logos, then the mouse
// points at the menu's Play button and clicks it once, when it shows hovered. Decides the next
// gesture from what the game shows; the caller makes it through its own input path, and a key or
// button pressed is let go at the next call. Esc is pressed once and again only if the logos still
// show long after: a second press that reached the menu would end the game. Logic thread, or while
// it waits: once a frame.
class WayIntoTheGame
{
public:
	explicit WayIntoTheGame(const Opening& anOpening = Opening::Skipped) : myOpening(anOpening) {}

	Gesture Next()
	{
		if (myHeld != Gesture::None)
		{
			const Gesture release = myHeld == Gesture::PressEsc ? Gesture::ReleaseEsc : Gesture::ReleaseLeft;
			myHeld = Gesture::None;
			return release;
		}
		const std::string scene = SceneManager::GetCurrentScene()->GetName();
		if (scene == "Preroll")
		{
			if (myCallsSinceEsc++ % ourEscRetryCalls != 0)
			{
				return Gesture::None;
			}
			myHeld = Gesture::PressEsc;
			return myHeld;
		}
		Ptr<Button> play = FindPlayButton();
		if (scene != "Menu" || myHasClicked || play.Expired() || (myOpening == Opening::Skipped && !PrepareWalk()))
		{
			return Gesture::None;
		}
		if (play->GetState() != 1)
		{
			return Gesture::PointAtPlay;
		}
		myHasClicked = true;
		myHeld = Gesture::PressLeft;
		return myHeld;
	}

private:
	// Far longer than an Esc takes to reach the pre-roll and bring the menu up, through either the
	// whole game's threads or a stepped world.
	static constexpr int ourEscRetryCalls = 30;

	Opening myOpening;
	int myCallsSinceEsc = 0;
	Gesture myHeld = Gesture::None;
	bool myHasClicked = false;
};

// Makes a gesture through the window library's queue, as the window manager would. Main thread,
// while the engine runs.
inline void PushGesture(const Gesture aGesture)
{
	switch (aGesture)
	{
	case Gesture::PressEsc:
	case Gesture::ReleaseEsc:
		PushKey(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, aGesture == Gesture::PressEsc);
		return;
	case Gesture::PointAtPlay:
		PushMouseMotion(GetPlayButtonCentre(WindowManager::GetResolution()));
		return;
	case Gesture::PressLeft:
	case Gesture::ReleaseLeft:
		PushMouseButton(SDL_BUTTON_LEFT, aGesture == Gesture::PressLeft, GetPlayButtonCentre(WindowManager::GetResolution()));
		return;
	case Gesture::None:
		return;
	}
}
