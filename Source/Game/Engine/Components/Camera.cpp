/*
 * Turns the projection settings and the owner's pose into a view-projection matrix and an engine
 * camera. The setters only store, so a change shows after the next UpdateProjection, which
 * refreshes both results together. Awake claims the main camera slot and destruction gives it up.
 */
#include "Game/Engine/Components/Camera.h"

#include "Engine/brin/Engine.h"
#include "Game/Engine/Components/MainSlot.h"
#include "Game/Engine/Components/Transform.h"

#include <cmath>

Camera::~Camera()
{
	// Covers a camera that goes without OnDestroy; if the slot was already released, or another
	// camera holds it, this does nothing.
	MainSlot<Camera>::Release(*this);
}

Ptr<Camera> Camera::GetMainCamera()
{
	return MainSlot<Camera>::Get();
}

void Camera::Awake()
{
	MainSlot<Camera>::Claim(*this);
}

void Camera::OnDestroy()
{
	MainSlot<Camera>::Release(*this);
}

void Camera::SetFieldOfView(const float& aDegrees)
{
	myFieldOfView = aDegrees;
}

void Camera::SetNearPlane(const float& aDistance)
{
	myNearPlane = aDistance;
}

void Camera::SetFarPlane(const float& aDistance)
{
	myFarPlane = aDistance;
}

void Camera::SetPerspective(const bool& aPerspective)
{
	myIsPerspective = aPerspective;
}

bool Camera::IsPerspective() const
{
	return myIsPerspective;
}

Event<>& Camera::GetUpdateListeners()
{
	return myUpdateListeners;
}

void Camera::UpdateProjection()
{
	// Listeners may still move the object or change settings here, and the results below take that
	// in.
	myUpdateListeners.Raise();
	const Vesk::PixelSize renderSize = Vesk::Engine::GetInstance()->GetRenderSizeFromAnyThread();
	const float width = static_cast<float>(renderSize.width);
	const float height = static_cast<float>(renderSize.height);
	// Vectors are rows, so the world-to-view matrix stands left of the projection.
	myViewProjection = GetTransform()->GetWorldMatrixInverse() * MakeProjection(width, height);
	if (myIsPerspective)
	{
		myEngineCamera.SetPerspectiveProjection(myFieldOfView, { width, height }, myNearPlane, myFarPlane);
	}
	else
	{
		myEngineCamera.SetOrthographicProjection(0.0f, width, 0.0f, height, myNearPlane, myFarPlane);
	}
	myEngineCamera.SetPosition(GetTransform()->GetWorldPosition());
	myEngineCamera.SetRotation(GetTransform()->GetWorldRotation());
}

// The same matrix for both kinds but for the w column: an orthographic camera keeps w at 1.
Vesk::Matrix4x4 Camera::MakeProjection(const float& aWidth, const float& aHeight) const
{
	// Half the angle, in radians. At 90 degrees the tangent is 1 and so is the scale.
	const float scale = 1.0f / std::tan(myFieldOfView * 0.5f * 0.017453292f);
	const float depthScale = myFarPlane / (myFarPlane - myNearPlane);
	Vesk::Matrix4x4 projection({ 0.0f });
	projection(1, 1) = scale;
	// The horizontal angle is fixed and the vertical view follows from the aspect: at 1920 by 1080
	// a scale of 1 becomes about 1.78 here.
	projection(2, 2) = aWidth / aHeight * scale;
	projection(3, 3) = depthScale;
	// In perspective, after the division by w, the near plane lands on depth 0 and the far plane
	// on 1. The two distances must differ.
	projection(4, 3) = -myNearPlane * depthScale;
	projection(3, 4) = myIsPerspective ? 1.0f : 0.0f;
	projection(4, 4) = myIsPerspective ? 0.0f : 1.0f;
	return projection;
}

const Vesk::Matrix4x4& Camera::GetViewProjection() const
{
	return myViewProjection;
}

const Vesk::Camera& Camera::GetEngineCamera() const
{
	return myEngineCamera;
}
