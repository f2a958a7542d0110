#pragma once

#include "PlayerInHub.h"
#include "SteppedWorld.h"
#include "WayIntoTheGame.h"

// Steps a world on the game's own scenes from where it stands (the start, or the menu) into the game
// scene the way a player goes there, through the window's messages, until the player walks in the
// hub. False when it does not within the step limit.
inline bool StepIntoTheHub(SteppedWorld& aWorld, const int aStepLimit = 120)
{
	WayIntoTheGame way;
	for (int step = 0; step < aStepLimit && !IsPlayerWalkingInHub(); ++step)
	{
		const CommonUtilities::Vector2f play = GetPlayButtonCentre(WindowManager::GetResolution());
		switch (way.Next())
		{
		case Gesture::PressEsc: aWorld.HoldKey(VK_ESCAPE); break;
		case Gesture::ReleaseEsc: aWorld.ReleaseKey(VK_ESCAPE); break;
		case Gesture::PointAtPlay: aWorld.MoveMouse(play); break;
		case Gesture::PressLeft: aWorld.HoldKey(VK_LBUTTON); break;
		case Gesture::ReleaseLeft: aWorld.ReleaseKey(VK_LBUTTON); break;
		case Gesture::None: break;
		}
		aWorld.Step();
	}
	return IsPlayerWalkingInHub();
}
