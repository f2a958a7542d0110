/*
 * Gives the current scene's name; a scene must be current.
 */
#pragma once

#include "Game/Engine/GO System/Scene.h"
#include "Game/Engine/GO System/SceneManager.h"

#include <string>

inline std::string SceneName()
{
	return SceneManager::GetCurrentScene()->GetName();
}
