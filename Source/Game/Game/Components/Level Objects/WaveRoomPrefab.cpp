/*
 * Names the object "Wave Room" and adds its WaveRoom component.
 */
#include "Game/Game/Components/Level Objects/WaveRoomPrefab.h"

#include "Game/Game/Components/Level Objects/WaveRoom.h"

void WaveRoomPrefab::Build()
{
	SetName("Wave Room");
	AddComponent<WaveRoom>();
}
