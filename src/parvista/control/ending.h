// The fade of picture and music before every launch.
#pragma once

#include "parvista/playback/adx_files/adx.h"

enum : int { ENDING_UNATTENDED, ENDING_CHOSEN };

// Fades for at least 90 frames without taking input, then launches the weighted pick or the focused
// content. Returns only when an unattended ending finds nothing to pick.
void endingProc(int type, AP_OBJ* ap);
