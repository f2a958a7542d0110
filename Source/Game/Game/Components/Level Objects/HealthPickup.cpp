/*
 * Gives the player one point of healing and plays a sound at the pickup's position when
 * FlyingPickup reports arrival.
 */
#include "Game/Game/Components/Level Objects/HealthPickup.h"

#include "Game/Engine/Components/AudioSource.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Game/Components/Characters/Player.h"

void HealthPickup::OnPickedUp()
{
	Player::GetInstance()->Heal(1);
	AudioSource::PlayOneShot("Sound/Health_Pickup.wav", GetTransform()->GetWorldPosition(), 1.0f, 1.0f);
}
