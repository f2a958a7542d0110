#pragma once

#include "Engine/brin/Engine.h"
#include "Game/Engine/Double Buffered Rendering/WindowManager.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/GO System/Scene.h"
#include "Game/Engine/GO System/SceneManager.h"
#include "ShownUi.h"
#include "SteppedIntoTheHub.h"
#include "SteppedWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

// A stepped world on the game's own scenes that goes through the menus as a player does with the
// mouse, for pictures of them: after each gesture it steps until what follows has settled, and it
// parks the mouse in the window's bottom-left corner, where no element lies, before each picture.
class MenuPictureWalk
{
public:
	explicit MenuPictureWalk(const Vesk::PixelSize& aWindow) : myWorld({ .delta = 1.0f / 30.0f, .windowSize = aWindow }) {}

	// The logos skipped with Esc and the menu's fade-in over.
	bool EnterMenu()
	{
		myWorld.Step();
		myWorld.PressKey(VK_ESCAPE);
		myWorld.Step(2);
		StepWhileFading();
		return SceneManager::GetCurrentScene()->GetName() == "Menu" && IsShown("Main Menu");
	}

	// Into the hub through Play, the player walking and the fade-in over.
	bool EnterHub()
	{
		if (!StepIntoTheHub(myWorld))
		{
			return false;
		}
		StepWhileFading();
		return true;
	}

	void ClickNamed(const std::string& anObjectName) { Click(FindShownElement<UiElement>(anObjectName)); }
	void ClickLabelled(const std::string& aLabel) { Click(FindShownButton(aLabel).StaticCast<UiElement>()); }

	void Click(const Ptr<UiElement>& anElement)
	{
		ASSERT_FALSE(anElement.Expired());
		myWorld.MoveMouse(GetCentre(anElement));
		myWorld.Step();
		myWorld.PressKey(VK_LBUTTON);
		myWorld.Step(2);
	}

	void PressEsc()
	{
		myWorld.PressKey(VK_ESCAPE);
		myWorld.Step(2);
	}

	// What the render loop does with a window change the logic asked for, then the frame that runs
	// the resize listeners; true when the window took the size.
	bool ApplyWindowChange(const Vesk::PixelSize& aSize)
	{
		WindowManager& windowManager = *WindowManager::GetInstance();
		if (windowManager.Apply())
		{
			Vesk::Engine::GetInstance()->HandleResize(false);
		}
		windowManager.SetSettled();
		myWorld.Step(2);
		return Vesk::Engine::GetInstance()->GetRenderSize() == aSize;
	}

	// The mouse parked off every element, a frame for the elements to see it, and the frame drawn.
	Platform::Pixels Draw()
	{
		myWorld.MoveMouse({ 1.0f, 1.0f });
		myWorld.Step(2);
		return myWorld.Draw();
	}

	SteppedWorld& GetWorld() { return myWorld; }

	// "Level Select" gives "level_select".
	static std::string FileName(std::string aScreen)
	{
		std::replace(aScreen.begin(), aScreen.end(), ' ', '_');
		std::transform(aScreen.begin(), aScreen.end(), aScreen.begin(), [](unsigned char aCharacter) { return std::tolower(aCharacter); });
		return aScreen;
	}

private:
	void StepWhileFading()
	{
		for (int step = 0; step < 120 && !GameObjectManager::Find("Screen Fade").Expired(); ++step)
		{
			myWorld.Step();
		}
	}

	SteppedWorld myWorld;
};
