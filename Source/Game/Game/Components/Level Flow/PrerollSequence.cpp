/*
 * Plays the logos as numbered phases driven by one timer. Each update first advances the timer,
 * then eases its share of the phase length and lets ShowPhase apply that to the images. The seven
 * timed phases add up to about 5.8 seconds, after which the menu is requested. SetImages must have
 * been called before the first logo phase.
 */
#include "Game/Game/Components/Level Flow/PrerollSequence.h"

#include "CommonUtilities/Input/ActionManager.h"
#include "CommonUtilities/Math/Lerp.h"
#include "Engine/brin/Time.h"
#include "Game/Engine/GO System/SceneManager.h"
#include "Game/Game/Components/Level Flow/MenuBackdrop.h"
#include "Game/Game/Components/User Interface/Image.h"

#include <algorithm>

using CommonUtilities::Color;
using CommonUtilities::SmoothStep;

namespace
{
	const Color ourBlack(0.0f, 0.0f, 0.0f, 1.0f);

	Color White(const float& anAlpha)
	{
		return Color(1.0f, 1.0f, 1.0f, anAlpha);
	}
}

void PrerollSequence::SetImages(const Ptr<Image>& aBackground, const Ptr<Image>& anEngineLogo, const Ptr<Image>& aGroupLogo)
{
	myBackground = aBackground;
	myEngineLogo = anEngineLogo;
	myGroupLogo = aGroupLogo;
}

void PrerollSequence::Update()
{
	if (CommonUtilities::ActionManager::IsPressed(CommonUtilities::Action::Pause))
	{
		SceneManager::LoadScene("Menu");
		return;
	}
	AdvanceTimer();
	// On the frame of a phase change myDuration still holds the old phase's length, but the timer
	// is 0, so the share is 0 whatever the length.
	ShowPhase(SmoothStep(myTimer / myDuration));
}

// A phase that has run its length hands over to the next, which starts at 0 in the same frame.
void PrerollSequence::AdvanceTimer()
{
	if (myTimer >= myDuration)
	{
		++myPhase;
		myTimer = 0.0f;
	}
	else
	{
		// The clamp lands exactly on the phase length, so the end value is shown for a frame
		// before the next update moves on.
		myTimer = std::clamp(myTimer + Vesk::Time::GetDeltaTime(), 0.0f, myDuration);
	}
}

// Each phase sets its own length every frame.
void PrerollSequence::ShowPhase(const float& aSmoothed)
{
	switch (myPhase)
	{
	case 0:
		myDuration = 0.4f;
		break;
	case 1:
		myDuration = 0.6f;
		myEngineLogo->SetColor(White(aSmoothed));
		break;
	case 2:
		myDuration = 1.2f;
		myEngineLogo->SetColor(White(1.0f));
		break;
	case 3:
		myDuration = 0.6f;
		myEngineLogo->SetColor(White(1.0f - aSmoothed));
		break;
	case 4:
		myDuration = 0.6f;
		myGroupLogo->SetColor(White(aSmoothed));
		// Smoothed a second time, so the background starts and ends more gently than the logo that
		// fades in with it.
		myBackground->SetColor(ourBlack + (MenuBackdrop - ourBlack) * SmoothStep(aSmoothed));
		break;
	case 5:
		myDuration = 1.8f;
		myGroupLogo->SetColor(White(1.0f));
		break;
	case 6:
		myDuration = 0.6f;
		myGroupLogo->SetColor(White(1.0f - aSmoothed));
		break;
	default:
		// Asked again every frame until the scene changes.
		SceneManager::LoadScene("Menu");
		break;
	}
}
