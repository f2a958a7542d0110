#include "Game/Game/Components/Characters/MagicTrailPrefab.h"

#include "Game/Engine/Components/ParticleSystem.h"
#include "Game/Game/Components/Characters/CameraInterestPoint.h"
#include "Game/Game/Components/Characters/MagicTrail.h"

namespace
{
	// Far above the player's pull, so that the camera turns to follow the trail.
	constexpr float ourCameraWeight = 10.0f;
}

void MagicTrailPrefab::Build()
{
	SetName("Magic Trail");
	AddComponent<MagicTrail>();
	AddComponent<ParticleSystem>()->Load("Magic Trail");
	AddComponent<ParticleSystem>()->Load("Magic Trail Source");
	AddComponent<CameraInterestPoint>()->SetWeight(ourCameraWeight);
}
