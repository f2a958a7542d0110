#pragma once

// The game's one music track, started by whichever scene comes first and left playing through the
// later ones.
void PlaySceneMusic();
