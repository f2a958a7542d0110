/*
 * Pays one currency to the player and plays a quiet sound at the pickup's position when
 * FlyingPickup reports arrival.
 */
#include "Game/Game/Components/Level Objects/CurrencyPickup.h"

#include "Game/Engine/Components/AudioSource.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Game/Components/Characters/Player.h"

void CurrencyPickup::OnPickedUp()
{
	Player::GetInstance()->AddCurrency(1);
	AudioSource::PlayOneShot("Sound/Pickup_01.wav", GetTransform()->GetWorldPosition(), 0.5f, 1.0f);
}
