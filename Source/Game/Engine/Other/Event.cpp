/*
 * Holds the single definition of the listener id counter, starting at zero.
 */
#include "Game/Engine/Other/Event.h"

std::uint32_t NextListenerId = 0;
