#pragma once

#include "Engine/brin/graphics/Camera.h"
#include "Game/Engine/GO System/Component.h"
#include "Game/Engine/Other/Ptr.h"

// Stand-in: the 2D camera component as far as the frame loop uses it, until the camera
// components are built.
class Camera2D : public Component
{
public:
	// The main 2D camera; none yet.
	static Ptr<Camera2D> GetMainCamera2D();

	// A pixel projection over the render size that follows the object's world position and rotation.
	void UpdateView();
	Vesk::Camera& GetCamera();

private:
	Vesk::Camera myCamera;
};
