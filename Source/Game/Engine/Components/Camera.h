#pragma once

#include "Engine/brin/graphics/Camera.h"
#include "Game/Engine/GO System/Component.h"
#include "Game/Engine/Other/Ptr.h"

// Stand-in: the 3D camera component as far as the frame loop uses it, until the camera
// components are built.
class Camera : public Component
{
public:
	~Camera() override;

	// The first camera to wake, until it is destroyed; none before.
	static Ptr<Camera> GetMainCamera();

	void Awake() override;
	void OnDestroy() override;

	// The horizontal angle, in degrees.
	void SetFieldOfView(const float& aDegrees);
	void SetNearPlane(const float& aDistance);
	void SetFarPlane(const float& aDistance);

	// Projects over the engine's render size and follows the object's world position and rotation.
	void UpdateProjection();
	Vesk::Camera& GetCamera();

private:
	static Ptr<Camera> ourMainCamera;

	void LeaveMainCamera() const;

	Vesk::Camera myCamera;
	float myFieldOfView = 90.0f;
	float myNearPlane = 0.1f;
	float myFarPlane = 1500.0f;
	bool myIsPerspective = true;
};
