/*
 * Trigger fills a countdown that Update drains by frame time, turning what is left into the
 * renderer's colour; at zero the colour is left alone.
 */
#include "Game/Game/Components/Characters/DamageTint.h"

#include "Engine/brin/Time.h"
#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Engine/GO System/GameObject.h"

#include <algorithm>

void DamageTint::Trigger()
{
	myTimer = myDuration;
}

void DamageTint::Start()
{
	myRenderer = GetGameObject()->GetComponent<MeshRenderer>();
}

void DamageTint::Update()
{
	if (myTimer <= 0.0f)
	{
		return;
	}
	myTimer = std::max(myTimer - Vesk::Time::GetDeltaTime(), 0.0f);
	const float fraction = myTimer / myDuration;
	// Quadratic: bright only briefly, and exactly white on the flash's last update.
	const CommonUtilities::Color white;
	// With half the time left, a quarter of the tint remains.
	myRenderer->SetColor(white + (myTint - white) * (fraction * fraction));
}
