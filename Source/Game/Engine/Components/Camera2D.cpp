#include "Game/Engine/Components/Camera2D.h"

#include "Engine/brin/Engine.h"
#include "Game/Engine/Components/Transform.h"

Ptr<Camera2D> Camera2D::GetMainCamera2D()
{
	return {};
}

void Camera2D::UpdateView()
{
	const Vesk::PixelSize& renderSize = Vesk::Engine::GetInstance()->GetRenderSize();
	myCamera.SetOrthographicProjection(0.0f, static_cast<float>(renderSize.width), 0.0f, static_cast<float>(renderSize.height),
		-1.0f, 1.0f);
	myCamera.SetPosition(GetTransform()->GetWorldPosition());
	myCamera.SetRotation(GetTransform()->GetWorldRotation());
}

Vesk::Camera& Camera2D::GetCamera()
{
	return myCamera;
}
