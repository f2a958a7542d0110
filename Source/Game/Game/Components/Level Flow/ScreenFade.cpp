/*
 * Steps through waiting, fading, raising the event and destroying the object, across successive
 * updates. Fade must be called before the fading begins, since it finds the image that Step
 * colours.
 */
#include "Game/Game/Components/Level Flow/ScreenFade.h"

#include "Engine/brin/Time.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Game/Components/User Interface/Image.h"

void ScreenFade::Fade(const CommonUtilities::Color& aFrom, const CommonUtilities::Color& aTo, const float& aDuration)
{
	myFrom = aFrom;
	myTo = aTo;
	myRemaining = aDuration;
	myDuration = aDuration;
	myImage = GetGameObject()->GetComponent<Image>();
	myImage->SetColor(CurrentColor());
}

Event<>& ScreenFade::GetOnFadeFinished()
{
	return myOnFadeFinished;
}

void ScreenFade::Update()
{
	switch (myPhase)
	{
	case Phase::Waiting:
		myPhase = Phase::Fading;
		break;
	case Phase::Fading:
		Step();
		break;
	case Phase::Finished:
		// Moved on before the listeners run, so the event is not raised twice.
		myPhase = Phase::Removing;
		myOnFadeFinished.Raise();
		break;
	case Phase::Removing:
		GetGameObject()->Destroy();
		break;
	}
}

void ScreenFade::Step()
{
	myRemaining -= Vesk::Time::GetUnscaledDeltaTime();
	if (myRemaining <= 0.0f)
	{
		myRemaining = 0.0f;
		myPhase = Phase::Finished;
	}
	myImage->SetColor(CurrentColor());
}

// Linear on all four channels; a fade without length is at its end.
CommonUtilities::Color ScreenFade::CurrentColor() const
{
	// With 0.5 of 2 seconds remaining, progress is 1 - 0.25 = 0.75.
	const float progress = myDuration > 0.0f ? 1.0f - myRemaining / myDuration : 1.0f;
	return myFrom + (myTo - myFrom) * progress;
}
