/*
 * Gathers the scene-wide managers on one object, so building this prefab supplies them together.
 * GameManager and FrameFreeze assert that no other instance is alive, so two such objects must not
 * overlap.
 */
#include "Game/Game/Components/Level Flow/EssentialsPrefab.h"

#include "Game/Game/Components/Characters/CheatCodeListener.h"
#include "Game/Game/Components/Characters/InputSourceResolver.h"
#include "Game/Game/Components/Level Flow/FrameFreeze.h"
#include "Game/Game/Components/Level Flow/GameManager.h"
#include "Game/Game/Components/User Interface/DialogueManager.h"

void EssentialsPrefab::Build()
{
	SetName("Essentials");
	AddComponent<GameManager>();
	AddComponent<DialogueManager>();
	AddComponent<FrameFreeze>();
	AddComponent<CheatCodeListener>();
	AddComponent<InputSourceResolver>();
}
