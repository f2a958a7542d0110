/*
 * Rebuilds an orthographic engine camera from the window resolution on every UpdateView, so a
 * changed resolution is picked up at the next call. The main camera slot is claimed on waking and
 * released on destruction.
 */
#include "Game/Engine/Components/Camera2D.h"

#include "Game/Engine/Components/MainSlot.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/Double Buffered Rendering/WindowManager.h"

Camera2D::~Camera2D()
{
	MainSlot<Camera2D>::Release(*this);
}

Ptr<Camera2D> Camera2D::GetMainCamera2D()
{
	return MainSlot<Camera2D>::Get();
}

void Camera2D::Awake()
{
	MainSlot<Camera2D>::Claim(*this);
}

void Camera2D::OnDestroy()
{
	MainSlot<Camera2D>::Release(*this);
}

void Camera2D::UpdateView()
{
	Ptr<Transform>& transform = GetTransform();
	// Only the position is reset; a rotation of the object still reaches the engine camera.
	transform->SetWorldPosition({});
	const Vesk::PixelSize resolution = WindowManager::GetResolution();
	myEngineCamera.SetOrthographicProjection(0.0f, static_cast<float>(resolution.width), 0.0f,
		static_cast<float>(resolution.height), -1.0f, 1.0f);
	myEngineCamera.SetPosition(transform->GetWorldPosition());
	myEngineCamera.SetRotation(transform->GetWorldRotation());
}

const Vesk::Camera& Camera2D::GetEngineCamera() const
{
	return myEngineCamera;
}
