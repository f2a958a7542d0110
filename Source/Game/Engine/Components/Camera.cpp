#include "Game/Engine/Components/Camera.h"

#include "Engine/brin/Engine.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObject.h"

Ptr<Camera> Camera::ourMainCamera;

Camera::~Camera()
{
	LeaveMainCamera();
}

Ptr<Camera> Camera::GetMainCamera()
{
	return ourMainCamera;
}

void Camera::Awake()
{
	if (ourMainCamera.Expired())
	{
		ourMainCamera = GetGameObject()->GetComponent<Camera>();
	}
}

void Camera::OnDestroy()
{
	LeaveMainCamera();
}

void Camera::LeaveMainCamera() const
{
	if (ourMainCamera.Raw() == this)
	{
		ourMainCamera = {};
	}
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

void Camera::UpdateProjection()
{
	const Vesk::PixelSize& renderSize = Vesk::Engine::GetInstance()->GetRenderSize();
	const float width = static_cast<float>(renderSize.width);
	const float height = static_cast<float>(renderSize.height);
	if (myIsPerspective)
	{
		myCamera.SetPerspectiveProjection(myFieldOfView, { width, height }, myNearPlane, myFarPlane);
	}
	else
	{
		myCamera.SetOrthographicProjection(0.0f, width, 0.0f, height, myNearPlane, myFarPlane);
	}
	myCamera.SetPosition(GetTransform()->GetWorldPosition());
	myCamera.SetRotation(GetTransform()->GetWorldRotation());
}

Vesk::Camera& Camera::GetCamera()
{
	return myCamera;
}
