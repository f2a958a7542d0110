/*
 * Hides the model in Awake, then scales it up over 0.4 seconds of summed frame time.
 */
#include "Game/Game/Components/Enemies/SpawnAnimation.h"

#include "CommonUtilities/Math/Lerp.h"
#include "Engine/brin/Time.h"
#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Engine/GO System/GameObject.h"

void SpawnAnimation::Awake()
{
	myRenderer = GetGameObject()->GetComponent<MeshRenderer>();
	myRenderer->SetScale({ 0.0f, 0.0f, 0.0f });
}

void SpawnAnimation::Update()
{
	myTimer += Vesk::Time::GetDeltaTime();
	if (myTimer >= myDuration)
	{
		myTimer = myDuration;
		SetEnabled(false);
		// Set outright, because the update that passes the duration returns before the smoothed
		// size is worked out.
		myRenderer->SetScale({ 1.0f, 1.0f, 1.0f });
		return;
	}
	const float size = CommonUtilities::SmoothStep(myTimer / myDuration);
	myRenderer->SetScale({ size, size, size });
}
