#include "Game/Game/Components/Level Objects/FlyingPickup.h"

#include "CommonUtilities/Math/Random.h"
#include "Engine/brin/Time.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Game/Components/Characters/Player.h"

#include <algorithm>
#include <cmath>

using CommonUtilities::RandomInRange;
using CommonUtilities::Vector3f;

namespace
{
	const Vector3f ourTargetAbovePlayer(0.0f, 100.0f, 0.0f);
	constexpr float ourReach = 30.0f;
	constexpr float ourNearPull = 10.0f;
	constexpr float ourFarPull = 600.0f;
	constexpr float ourBurstSpeed = 1000.0f;
	constexpr float ourHomingSpeed = 150.0f;

	// 60000 at the near distance or closer, falling steeply to 2000 at the far one and beyond.
	float PullAt(const float& aDistance)
	{
		const float far = (std::clamp(aDistance, ourNearPull, ourFarPull) - ourNearPull) / (ourFarPull - ourNearPull);
		return (std::pow(far - 1.0f, 4.0f) * 2.9f + 0.1f) * 20000.0f;
	}
}

void FlyingPickup::Start()
{
	const Vector3f burst = CommonUtilities::RandomPointInUnitSphere();
	myVelocity = Vector3f(burst.x, burst.y + 0.35f, burst.z) * ourBurstSpeed;
	const float spinX = RandomInRange(-500.0f, 500.0f);
	const float spinY = RandomInRange(-500.0f, 500.0f);
	const float spinZ = RandomInRange(-200.0f, 200.0f);
	mySpin = Vector3f(spinX, spinY, spinZ);
	const float pitch = RandomInRange(0.0f, 360.0f);
	const float yaw = RandomInRange(0.0f, 360.0f);
	const float roll = RandomInRange(0.0f, 360.0f);
	GetTransform()->SetWorldRotation({ pitch, yaw, roll });
}

// The pull fades in over the first half second, and a direct homing step grows with age, so that
// no burst carries a pickup away for good.
void FlyingPickup::Update()
{
	const float delta = Vesk::Time::GetDeltaTime();
	myAge += delta;
	Ptr<Transform>& transform = GetTransform();
	const Vector3f target = Player::GetInstance()->GetTransform()->GetWorldPosition() + ourTargetAbovePlayer;
	const Vector3f toTarget = target - transform->GetWorldPosition();
	const float distance = toTarget.Length();
	// Right on the target there is no way to go: the zero vector.
	const Vector3f towards = toTarget.GetNormalized();
	const float ramp = 2.0f * std::clamp(myAge, 0.0f, 0.5f);
	myVelocity += towards * (PullAt(distance) * delta * ramp);
	transform->TranslateWorld(myVelocity * delta);
	transform->TranslateWorld(towards * ((myAge + 1.0f) * ourHomingSpeed * delta));
	mySpin *= 1.0f - 0.9f * delta;
	transform->AddWorldRotation(mySpin * delta);
	if ((target - transform->GetWorldPosition()).Length() < ourReach)
	{
		OnPickedUp();
		GetGameObject()->Destroy();
	}
}
