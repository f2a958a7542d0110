#pragma once

#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/GO System/Scene.h"
#include "Game/Engine/GO System/SceneManager.h"
#include "ShownUi.h"
#include "Tour.h"

#include <SDL_keycode.h>
#include <SDL_scancode.h>

// The main menu shown with no fade running: ready for a click. Main thread, at the barrier.
inline bool IsMenuAtRest()
{
	return SceneManager::GetCurrentScene()->GetName() == "Menu" && IsShown("Main Menu") &&
		GameObjectManager::Find("Screen Fade").Expired();
}

// The steps from the start of the game past the logos, skipped with Esc, to the main menu at rest.
inline void SkipTheLogos(Tour& aTour)
{
	aTour.WaitFor("the logos", [] { return SceneManager::GetCurrentScene()->GetName() == "Preroll"; })
		.PressKey("Esc", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE)
		.WaitFor("the main menu at rest", IsMenuAtRest);
}
