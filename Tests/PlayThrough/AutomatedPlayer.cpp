#include "AutomatedPlayer.h"

#include "FrameHandOff.h"
#include "ReferencePicture.h"

#include "Engine/brin/graphics/DX11.h"
#include "Platform/Graphics/ReadBack.h"

#include <SDL_mouse.h>

#include <cstdio>
#include <sstream>
#include <utility>

namespace
{
	constexpr std::size_t ourKeptDecisions = 10;
}

AutomatedPlayer::AutomatedPlayer(FrameHandOff& aHandOff, std::filesystem::path aPictureFolder)
	: myHandOff(aHandOff), myPictureFolder(std::move(aPictureFolder)), myHands(aHandOff)
{
}

const GameEyes& AutomatedPlayer::Eyes() const
{
	return myEyes;
}

Hands& AutomatedPlayer::GetHands()
{
	return myHands;
}

FrameHandOff& AutomatedPlayer::GetHandOff()
{
	return myHandOff;
}

void AutomatedPlayer::NextFrame()
{
	myHandOff.NextFrame();
	++myFrames;
}

float AutomatedPlayer::GetSeconds() const
{
	return static_cast<float>(myFrames) * ourFrameSeconds;
}

void AutomatedPlayer::Decide(const std::string& aDecision)
{
	char time[32];
	std::snprintf(time, sizeof(time), "%8.2f s ", GetSeconds());
	myDecisions.push_back(time + aDecision);
	if (myDecisions.size() > ourKeptDecisions)
	{
		myDecisions.pop_front();
	}
}

void AutomatedPlayer::Fail(const std::string& aGoal, const std::string& aWhy)
{
	myHands.LetGoOfEverything();
	std::string report = Report(aGoal, aWhy);
	report += "\n  last picture: " + SaveLastPicture();
	throw GoalFailed(report);
}

void AutomatedPlayer::WaitUntil(const std::string& aGoal, const std::function<bool()>& aCondition, const float& aLimitSeconds)
{
	const float start = GetSeconds();
	while (!aCondition())
	{
		if (GetSeconds() - start > aLimitSeconds)
		{
			Fail(aGoal, "not reached within " + std::to_string(aLimitSeconds) + " s");
		}
		NextFrame();
	}
}

void AutomatedPlayer::Wait(const float& aSeconds)
{
	const float end = GetSeconds() + aSeconds;
	while (GetSeconds() < end)
	{
		NextFrame();
	}
}

void AutomatedPlayer::PressKey(const SDL_Scancode& aScancode, const SDL_Keycode& aKey)
{
	myHands.SetKey(aScancode, aKey, true);
	NextFrame();
	myHands.SetKey(aScancode, aKey, false);
	NextFrame();
}

void AutomatedPlayer::ClickUi(const std::string& aGoal, const std::string& anElement)
{
	Decide("click \"" + anElement + "\"");
	constexpr float limit = 5.0f;
	WaitUntil(aGoal + ": \"" + anElement + "\" shown", [&] { return myEyes.UiRectangle(anElement).has_value(); }, limit);
	myHands.MouseTo(myEyes.UiRectangle(anElement)->Centre());
	WaitUntil(aGoal + ": \"" + anElement + "\" hovered", [&] { return myEyes.UiElementState(anElement) == 1; }, limit);
	myHands.SetMouseButton(SDL_BUTTON_LEFT, true);
	WaitUntil(aGoal + ": \"" + anElement + "\" pressed", [&] { return myEyes.UiElementState(anElement) == 2; }, limit);
	myHands.SetMouseButton(SDL_BUTTON_LEFT, false);
}

void AutomatedPlayer::WalkUntil(const std::string& aGoal, const CommonUtilities::Vector3f& aSpot,
	const std::function<bool()>& aCondition, const float& aLimitSeconds)
{
	Decide("walk: " + aGoal);
	const float start = GetSeconds();
	while (!aCondition())
	{
		if (GetSeconds() - start > aLimitSeconds)
		{
			Fail(aGoal, "not reached within " + std::to_string(aLimitSeconds) + " s");
		}
		if (myEyes.IsPlaying())
		{
			myHands.SteerToward(myEyes.PlayerPosition(), aSpot);
		}
		else
		{
			myHands.StopSteering();
		}
		NextFrame();
	}
	myHands.StopSteering();
}

void AutomatedPlayer::WalkTo(const std::string& aGoal, const CommonUtilities::Vector3f& aSpot, const float& aWithin, const float& aLimitSeconds)
{
	WalkUntil(aGoal, aSpot, [&] { return myEyes.IsPlaying() && HorizontalDistance(myEyes.PlayerPosition(), aSpot) <= aWithin; },
		aLimitSeconds);
}

void AutomatedPlayer::WaitForTheEnd(const std::string& aGoal, const float& aLimitSeconds)
{
	Decide("wait for the game to end");
	try
	{
		WaitUntil(aGoal, [] { return false; }, aLimitSeconds);
	}
	catch (const GameEnded&)
	{
	}
}

std::string AutomatedPlayer::Report(const std::string& aGoal, const std::string& aWhy) const
{
	std::ostringstream report;
	const CommonUtilities::Vector3f position = myEyes.PlayerPosition();
	report << "The automated player failed the goal \"" << aGoal << "\": " << aWhy << "\n  at " << GetSeconds()
		   << " s of game time, scene \"" << myEyes.SceneName() << "\", level \"" << myEyes.LevelName() << "\"\n  player at ("
		   << position.x << ", " << position.y << ", " << position.z << "), state " << myEyes.PlayerStateName() << ", "
		   << myEyes.Statistics() << "\n  last decisions:";
	for (const std::string& decision : myDecisions)
	{
		report << "\n    " << decision;
	}
	return report.str();
}

std::string AutomatedPlayer::SaveLastPicture()
{
	const std::filesystem::path path = myPictureFolder / "last-picture.png";
	bool written = false;
	try
	{
		myHandOff.RunOnMainThread([&] { written = WritePng(path, Platform::ReadBackBuffer(Vesk::DX11::SwapChain)); });
	}
	catch (const GameEnded&)
	{
		return "none, the game had ended";
	}
	return written ? path.string() : "none, " + path.string() + " could not be written";
}
