#pragma once

#include "CommonUtilities/Math/Color.h"
#include "CommonUtilities/Math/Vector2.h"
#include "CommonUtilities/Math/Vector3.h"
#include "Game/Engine/Double Buffered Rendering/RenderCommands.h"
#include "Game/Engine/Other/Ptr.h"

#include <memory>
#include <optional>

class ParticleSystem;
class Transform;

// One particle: a position and Euler angles of its own, relative to its emitter's Transform while
// it lives in the emitter's local space. It is stored by value and moved as the pool compacts, so
// it keeps its parent by handle and never enters the parent's child list.
class Particle
{
public:
	struct Start
	{
		CommonUtilities::Vector3f myPosition;
		CommonUtilities::Vector3f myVelocity;
		// Seconds the particle has lived at birth: one step of this length is taken at once.
		float myAgeStep = 0.0f;
	};

	void Init(const std::shared_ptr<const ParticleSystem>& anEmitter, const Start& aStart);
	void Step(const float& aDeltaTime);
	// Ages the particle by the frame and turns it towards the camera, if there is one to face.
	void Update(const float& aDeltaTime, const std::optional<CommonUtilities::Vector3f>& aCameraPosition);
	void Render();

	bool IsDead() const;
	CommonUtilities::Vector3f GetWorldPosition() const;
	const CommonUtilities::Vector3f& GetRotation() const;
	const CommonUtilities::Vector3f& GetGravityVelocity() const;

private:
	void SetWorldPosition(const CommonUtilities::Vector3f& aPosition);
	bool HasParent() const;
	void FaceCamera(const CommonUtilities::Vector3f& aCameraPosition);

	CommonUtilities::Vector3f myPosition;
	CommonUtilities::Vector3f myRotation;
	Ptr<Transform> myParent;
	WorldSpriteCommand mySprite;
	std::shared_ptr<const ParticleSystem> myEmitter;
	float myLifeFraction = 0.0f;
	float myAge = 0.0f;
	float myLifetime = 1.0f;
	CommonUtilities::Vector2f myStartSize;
	float myAngularVelocity = 0.0f;
	CommonUtilities::Vector3f myStartVelocity;
	CommonUtilities::Vector3f myGravityVelocity;
	CommonUtilities::Color myStartColor;
	bool myDetached = false;
	CommonUtilities::Vector3f myLastWorldPosition;
};
