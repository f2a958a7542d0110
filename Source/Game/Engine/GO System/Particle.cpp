/*
 * Simulates and draws a single camera-facing sprite. Init rolls the start values from the
 * emitter's settings, Update ages, moves and turns the particle, and Render applies the size and
 * colour curves and queues the sprite. The particle shares ownership of its emitter, so the
 * settings stay readable after the emitter's object is gone. Step refreshes myLastWorldPosition,
 * on which facing, drawing and detaching all rely.
 */
#include "Game/Engine/GO System/Particle.h"

#include "CommonUtilities/Math/Random.h"
#include "Engine/brin/math/Vector4.h"
#include "Game/Engine/Components/ParticleSystem.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/Double Buffered Rendering/RenderBuffer.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/Physics/Physics.h"
#include "CommonUtilities/Math/Angles.h"

#include <cmath>

using CommonUtilities::Vector3f;

namespace
{
	float RandomFraction()
	{
		return CommonUtilities::RandomInRange(0.0f, 1.0f);
	}

	Vector3f Multiply(const Vector3f& aLeft, const Vector3f& aRight)
	{
		return Vector3f(aLeft.x * aRight.x, aLeft.y * aRight.y, aLeft.z * aRight.z);
	}

	Vector3f TransformPoint(const Vector3f& aPoint, const Vesk::Matrix4x4& aMatrix)
	{
		const Vesk::Vector4 result = Vesk::Vector4{ aPoint.x, aPoint.y, aPoint.z, 1.0f } * aMatrix;
		return Vector3f(result.x, result.y, result.z);
	}
}

void Particle::Init(const std::shared_ptr<const ParticleSystem>& anEmitter, const Start& aStart)
{
	const ParticleSettings& settings = anEmitter->GetSettings();
	myEmitter = anEmitter;
	// Each value gets its own random fraction, so a long lifetime does not imply a large size or a
	// fast spin.
	myLifetime = settings.myLifetime.Evaluate(RandomFraction());
	myStartSize = settings.myStartSize.Evaluate(RandomFraction());
	myAngularVelocity = settings.myStartAngularVelocity.Evaluate(RandomFraction());
	myStartColor = settings.myStartColor.Evaluate(RandomFraction());
	myAge = 0.0f;
	// The parent has to be set before SetWorldPosition below, which converts the world position
	// into the parent's space only if there is one.
	if (settings.mySimulationSpace == SimulationSpace::Local)
	{
		myParent = anEmitter->GetTransform();
	}
	myRotation = Vector3f(0.0f, 0.0f, settings.myStartRotation.Evaluate(RandomFraction()));
	SetWorldPosition(aStart.myPosition);
	myLastWorldPosition = aStart.myPosition;
	myStartVelocity = aStart.myVelocity;

	mySprite.mySharedData.myTexture = anEmitter->GetTexture();
	// Cells count their rows from the bottom of the sheet, and so does the sprite drawer's v: the
	// cell's rows are its v range as they stand.
	mySprite.myUVRect[0] = settings.mySourceMin.x;
	mySprite.myUVRect[1] = settings.mySourceMin.y;
	mySprite.myUVRect[2] = settings.mySourceMax.x;
	mySprite.myUVRect[3] = settings.mySourceMax.y;
	if (aStart.myAgeStep != 0.0f)
	{
		Step(aStart.myAgeStep);
	}
}

void Particle::Step(const float& aDeltaTime)
{
	const ParticleSettings& settings = myEmitter->GetSettings();
	const float deltaTime = aDeltaTime * settings.myTimeScale;
	myAge += deltaTime;
	// With a lifetime of 2, a time scale of 0.5 and a frame of 0.1 seconds, the age grows by 0.05
	// and the fraction by 0.025. The last step may pass 1, so the curves can be asked for slightly
	// more than 1.
	myLifeFraction = myAge / myLifetime;

	if (settings.myGravityScale != 0.0f)
	{
		// Gravity is summed and applied in world space, so a particle under a rotated parent still
		// falls the same way. The start velocity below is added to myPosition directly and so
		// follows the parent's axes.
		myGravityVelocity += Physics::GetInstance()->GetGravity() * (settings.myGravityScale * deltaTime);
		SetWorldPosition(GetWorldPosition() + myGravityVelocity * deltaTime);
	}
	const Vector3f multiplier = settings.myVelocityOverLifetime.Evaluate(myLifeFraction);
	myPosition += Multiply(myStartVelocity, multiplier) * deltaTime;
	myRotation.z += deltaTime * myAngularVelocity * settings.myAngularVelocityOverLifetime.Evaluate(myLifeFraction);
	myLastWorldPosition = GetWorldPosition();
}

void Particle::Update(const float& aDeltaTime, const std::optional<Vector3f>& aCameraPosition)
{
	// Done before Step, because without a parent myPosition is read as a world position, and a
	// local one would make the particle jump. A world-space particle already holds that same
	// value.
	if (!myDetached && myEmitter->GetGameObject().Expired())
	{
		myDetached = true;
		myParent = Ptr<Transform>();
		myPosition = myLastWorldPosition;
	}
	Step(aDeltaTime);
	if (aCameraPosition)
	{
		FaceCamera(*aCameraPosition);
	}
}

void Particle::Render()
{
	const ParticleSettings& settings = myEmitter->GetSettings();
	const float size = settings.mySizeOverLifetime.Evaluate(myLifeFraction);
	mySprite.myColor = myStartColor * settings.myColorOverLifetime.Evaluate(myLifeFraction);

	const Vector3f rotation = HasParent() ? myRotation + myParent->GetWorldRotation() : myRotation;
	Vesk::Matrix4x4 matrix = Transform::MakeRotation(rotation);
	float* m = matrix.Data();
	// Scales the first matrix row by the width and the second by the height; elements 12 to 14
	// hold the translation.
	for (int column = 0; column < 3; ++column)
	{
		m[column] *= myStartSize.x * size;
		m[4 + column] *= myStartSize.y * size;
	}
	m[12] = myLastWorldPosition.x;
	m[13] = myLastWorldPosition.y;
	m[14] = myLastWorldPosition.z;
	mySprite.myTransform = matrix;
	RenderBuffer::AddWorldSprite(mySprite);
}

bool Particle::IsDead() const
{
	return myLifeFraction >= 1.0f;
}

Vector3f Particle::GetWorldPosition() const
{
	return HasParent() ? TransformPoint(myPosition, myParent.Raw()->GetWorldMatrix()) : myPosition;
}

const Vector3f& Particle::GetRotation() const
{
	return myRotation;
}

const Vector3f& Particle::GetGravityVelocity() const
{
	return myGravityVelocity;
}

void Particle::SetWorldPosition(const Vector3f& aPosition)
{
	myPosition = HasParent() ? TransformPoint(aPosition, myParent.Raw()->GetWorldMatrixInverse()) : aPosition;
}

bool Particle::HasParent() const
{
	return !myParent.Expired();
}

void Particle::FaceCamera(const Vector3f& aCameraPosition)
{
	const Vector3f toCamera = aCameraPosition - myLastWorldPosition;
	const float horizontal = std::sqrt(toCamera.x * toCamera.x + toCamera.z * toCamera.z);
	// A camera straight along +z gives a yaw of 0 + 180 = 180. A level camera gives a pitch of 90
	// - 90 = 0, and one 45 degrees above gives 135 - 90 = 45.
	const float yaw = std::atan2(toCamera.x, toCamera.z) * CommonUtilities::ourRadiansToDegrees + 180.0f;
	const float pitch = std::atan2(horizontal, -toCamera.y) * CommonUtilities::ourRadiansToDegrees - 90.0f;
	const Vector3f parentRotation = HasParent() ? myParent.Raw()->GetWorldRotation() : Vector3f();
	// Render adds the parent's rotation back, so it is subtracted here: a wanted yaw of 200 under
	// a parent at 30 is stored as 170. The particle's own spin in z is kept.
	myRotation = Vector3f(pitch - parentRotation.x, yaw - parentRotation.y, myRotation.z);
}
