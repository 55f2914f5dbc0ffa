// The opening: the catalogue and all of its pictures are read behind the loading screen.
#pragma once

// Lasts at least <WAIT>, and leaves the closing image on the screen. Does not return if the disc
// has no content.
void openingProc();
