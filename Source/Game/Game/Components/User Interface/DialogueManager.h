#pragma once

// Stand-in: shows the level's dialogues; it does nothing yet.

#include "Game/Engine/GO System/Component.h"

class DialogueManager final : public Component
{
};
