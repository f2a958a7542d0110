#include "Game/Engine/Components/Camera.h"

#include "Engine/brin/Engine.h"
#include "Game/Engine/Components/Transform.h"

Ptr<Camera> Camera::GetMainCamera()
{
	return {};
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
