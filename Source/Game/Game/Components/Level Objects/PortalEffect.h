#pragma once

#include "Game/Engine/GO System/GameObject.h"

#include <string>

// Makes the unnamed effect object of a portal, at its origin, as the portal's next child.
void AddPortalEffect(GameObject& aPortal, const std::string& aModel);
