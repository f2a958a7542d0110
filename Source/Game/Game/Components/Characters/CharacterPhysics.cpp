/*
 * Each update reads the ground sensor's contacts to choose between standing and falling, then
 * moves the object by its velocity. Standing clears the vertical speed and sets the height from
 * the probe's contacts; falling adds gravity to the velocity, which is kept from frame to frame.
 */
#include "Game/Game/Components/Characters/CharacterPhysics.h"

#include "Engine/brin/Time.h"
#include "Game/Engine/Components/BoxCollider.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/Physics/Physics.h"

#include <algorithm>

using CommonUtilities::Vector3f;

namespace
{
	// The highest step a character climbs without jumping.
	constexpr float ourMaxStepHeight = 25.0f;
	// Applies to each axis separately; at 60 frames per second it limits a fall to about 83 units
	// a frame.
	constexpr float ourMaxSpeed = 5000.0f;
}

void CharacterPhysics::Init(const Ptr<Collider>& aBody, const Ptr<Collider>& aGroundSensor, const Ptr<Collider>& aGroundProbe)
{
	myBody = aBody;
	myGroundSensor = aGroundSensor;
	myGroundProbe = aGroundProbe;
}

bool CharacterPhysics::IsGrounded() const
{
	return myGrounded;
}

void CharacterPhysics::ResetVelocity()
{
	myVelocity = Vector3f();
}

void CharacterPhysics::Update()
{
	const float deltaTime = Vesk::Time::GetDeltaTime();
	myGrounded = TouchesGround();
	if (myGrounded)
	{
		// Otherwise the speed gathered while falling would push the character below the top it is
		// about to be snapped to.
		myVelocity.y = 0.0f;
		SnapToGround();
	}
	else
	{
		Fall(deltaTime);
	}
	GetTransform()->TranslateWorld(myVelocity * deltaTime);
}

bool CharacterPhysics::TouchesGround()
{
	for (const Ptr<Collider>& contact : myGroundSensor->GetCollisions())
	{
		// Expiry is tested first because the trigger test reads the collider.
		if (!contact.Expired() && !contact.Raw()->IsTrigger() && contact.Raw() != myBody.Raw())
		{
			return true;
		}
	}
	return false;
}

// Onto the highest environment box top the probe touches, up by at most a step, down by any amount.
void CharacterPhysics::SnapToGround()
{
	const BoxCollider* highest = nullptr;
	for (const Ptr<Collider>& contact : myGroundProbe->GetCollisions())
	{
		if (contact.Expired() || contact.Raw()->GetColliderType() != ColliderType::Box ||
			contact.Raw()->GetLayer() != CollisionLayer::Environment)
		{
			continue;
		}
		// The cast relies on the collider type checked above.
		const BoxCollider* box = static_cast<const BoxCollider*>(contact.Raw());
		if (highest == nullptr || box->GetShape().myMax.y > highest->GetShape().myMax.y)
		{
			highest = box;
		}
	}
	if (highest == nullptr)
	{
		return;
	}
	// The object's origin counts as the feet. With the feet at 100, a top at 120 lifts the
	// character by 20, while one at 130 exceeds the step and leaves the height alone.
	const float rise = highest->GetShape().myMax.y - GetTransform()->GetWorldPosition().y;
	if (rise <= ourMaxStepHeight)
	{
		GetTransform()->TranslateWorld(Vector3f(0.0f, rise, 0.0f));
	}
}

void CharacterPhysics::Fall(const float& aDeltaTime)
{
	// Changes the speed before Update moves the object, so this frame's gravity already counts in
	// this frame's move.
	myVelocity += Physics::GetInstance()->GetGravity() * aDeltaTime;
	myVelocity.x = std::clamp(myVelocity.x, -ourMaxSpeed, ourMaxSpeed);
	myVelocity.y = std::clamp(myVelocity.y, -ourMaxSpeed, ourMaxSpeed);
	myVelocity.z = std::clamp(myVelocity.z, -ourMaxSpeed, ourMaxSpeed);
}
