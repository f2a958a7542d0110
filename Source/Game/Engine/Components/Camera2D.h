#pragma once

#include "Engine/brin/graphics/Camera.h"
#include "Game/Engine/GO System/Component.h"
#include "Game/Engine/Other/Ptr.h"

// The screen's camera: one unit per window pixel, the origin at the bottom left. The first 2D
// camera to wake is the main one, which the game world updates and the render loop copies.
class Camera2D : public Component
{
public:
	~Camera2D() override;

	// Null before the first 2D camera wakes and after the main one is destroyed.
	static Ptr<Camera2D> GetMainCamera2D();

	void Awake() override;
	void OnDestroy() override;

	// Keeps the object at the origin and spans the window resolution asked for.
	void UpdateView();
	const Vesk::Camera& GetEngineCamera() const;

private:
	Vesk::Camera myEngineCamera;
};
