/*
 * Assembles the reticle from a mesh renderer at twice the model's scale, a camera interest point
 * of weight 0.5 and a PlayerReticleBehavior; this prefab only sets them up and has no per-frame
 * work.
 */
#include "Game/Game/Components/User Interface/PlayerReticlePrefab.h"

#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Game/Components/Characters/CameraInterestPoint.h"
#include "Game/Game/Components/Characters/PlayerReticleBehavior.h"

void PlayerReticlePrefab::Build()
{
	SetName("Reticle");
	Ptr<MeshRenderer> renderer = AddComponent<MeshRenderer>();
	renderer->SetModel("Models/3DCursor/3Dcursor.fbx", true, "Textured_No_Lighting", L"Textures/Def.dds",
		L"Textures/T_Default_N.dds", L"Textures/T_Default_M.dds");
	renderer->SetFlagsOn();
	renderer->SetScale({ 2.0f, 2.0f, 2.0f });
	AddComponent<CameraInterestPoint>()->SetWeight(0.5f);
	AddComponent<PlayerReticleBehavior>();
}
