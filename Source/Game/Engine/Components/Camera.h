#pragma once

#include "Engine/brin/graphics/Camera.h"
#include "Engine/brin/math/Matrix4x4.h"
#include "Game/Engine/GO System/Component.h"
#include "Game/Engine/Other/Event.h"
#include "Game/Engine/Other/Ptr.h"

// The 3D world's camera. The first camera to wake is the main one, which the game world updates
// every logic frame and the render loop copies.
class Camera : public Component
{
public:
	~Camera() override;

	// Null before the first camera wakes and after the main one is destroyed.
	static Ptr<Camera> GetMainCamera();

	void Awake() override;
	void OnDestroy() override;

	// The horizontal angle, in degrees.
	void SetFieldOfView(const float& aDegrees);
	void SetNearPlane(const float& aDistance);
	void SetFarPlane(const float& aDistance);
	void SetPerspective(const bool& aPerspective);
	bool IsPerspective() const;

	// Raised at the start of every UpdateProjection, before anything is computed.
	Event<>& GetUpdateListeners();

	// Projects over the engine's render size from the object's world pose.
	void UpdateProjection();
	const Vesk::Matrix4x4& GetViewProjection() const;
	const Vesk::Camera& GetEngineCamera() const;

private:
	Vesk::Matrix4x4 MakeProjection(const float& aWidth, const float& aHeight) const;

	Event<> myUpdateListeners;
	float myFieldOfView = 90.0f;
	float myNearPlane = 0.01f;
	float myFarPlane = 10000.0f;
	bool myIsPerspective = true;
	Vesk::Matrix4x4 myViewProjection;
	Vesk::Camera myEngineCamera;
};
