#include "Game/Engine/Components/DelayedDestroy.h"

#include "Engine/brin/Time.h"
#include "Game/Engine/GO System/GameObject.h"

// The test comes before the subtraction: the object goes in the first frame that starts with
// its time below 0, so a time of 0 lasts one whole update.
void DelayedDestroy::Update()
{
	if (myTimeLeft < 0.0f)
	{
		GetGameObject()->Destroy();
		return;
	}
	myTimeLeft -= Vesk::Time::GetDeltaTime();
}

void DelayedDestroy::SetTime(float aSeconds)
{
	myTimeLeft = aSeconds;
}

float DelayedDestroy::GetTimeLeft() const
{
	return myTimeLeft;
}
