#include "AutomatedPlayer.h"
#include "Route.h"

// The level stretches are written beside this one; until a stretch's own file defines it, the route
// passes over it and the later checks say where the run stands.
__attribute__((weak)) void PlayLevelOne(AutomatedPlayer& aPlayer)
{
	aPlayer.Decide("no Level 1 stretch yet");
}

__attribute__((weak)) void PlayKeystoneHomeAndPopup(AutomatedPlayer& aPlayer)
{
	aPlayer.Decide("no keystone-home stretch yet");
}

__attribute__((weak)) void PlayLevelTwo(AutomatedPlayer& aPlayer)
{
	aPlayer.Decide("no Level 2 stretch yet");
}

__attribute__((weak)) void PlayLevelThree(AutomatedPlayer& aPlayer)
{
	aPlayer.Decide("no Level 3 stretch yet");
}
