/*
 * Builds the camera object from a name, a camera and its controller.
 */
#include "Game/Game/Components/Level Flow/CameraPrefab.h"

#include "Game/Engine/Components/Camera.h"
#include "Game/Game/Components/Characters/CameraController.h"

void CameraPrefab::Build()
{
	SetName("Camera");
	AddComponent<Camera>();
	AddComponent<CameraController>();
}
