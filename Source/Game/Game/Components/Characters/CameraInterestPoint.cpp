/*
 * Signs up with the main camera's controller at start and after a scene load, and supplies the
 * weight for its average. The controller reads position and weight anew at each update, so changes
 * to either need no new registration.
 */
#include "Game/Game/Components/Characters/CameraInterestPoint.h"

#include "Game/Engine/Components/Camera.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/Other/Debugger.h"
#include "Game/Game/Components/Characters/CameraController.h"

void CameraInterestPoint::Start()
{
	Ptr<Camera> camera = Camera::GetMainCamera();
	if (camera.Expired())
	{
		return;
	}
	Ptr<CameraController> controller = camera->GetGameObject()->GetComponent<CameraController>();
	if (!controller.Expired())
	{
		controller->AddInterestPoint(GetSelf().StaticCast<CameraInterestPoint>());
	}
}

void CameraInterestPoint::OnSceneLoaded()
{
	// Repeating this is harmless, as the controller ignores a point it already lists.
	Start();
}

void CameraInterestPoint::DebugDraw()
{
	Debugger::DrawSphere(GetTransform()->GetWorldPosition(), 15.0f, CommonUtilities::Color(0.0f, 1.0f, 0.0f, 1.0f), 12);
}

float CameraInterestPoint::GetWeight() const
{
	return myWeight;
}

void CameraInterestPoint::SetWeight(const float& aWeight)
{
	myWeight = aWeight;
}
