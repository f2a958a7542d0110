/*
 * Assembles a level portal from its logic, frame renderer, effect and looping hum.
 */
#include "Game/Game/Components/Level Objects/PortalLevelPrefab.h"

#include "Game/Engine/Components/AudioSource.h"
#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Game/Components/Level Objects/LevelPortal.h"
#include "Game/Game/Components/Level Objects/PortalEffect.h"

void PortalLevelPrefab::Build()
{
	SetName("PortalLevel");
	AddComponent<LevelPortal>();
	AddComponent<MeshRenderer>();
	// Has to be the first child added: LevelPortal::SetOpen switches child 0 to show whether the
	// portal is open.
	AddPortalEffect(*this, "Models/Tile/sm_portal_small.fbx");
	Ptr<AudioSource> hum = AddComponent<AudioSource>();
	hum->SetSound("Sound/Portal.wav");
	hum->SetLoop(true);
	hum->SetVolume(0.15f);
	hum->SetPlayOnStart(true);
}
