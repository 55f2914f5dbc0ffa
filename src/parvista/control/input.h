// What the controllers do in the menu and in the detail view.
#pragma once

#include "parvista/playback/adx_files/adx.h"

// Once in each pass of the main loop. A decide or cancel press runs its camera move or its ending
// from here, so the call may last many frames, or end in a launch.
void inputHandling(AP_OBJ* ap);
