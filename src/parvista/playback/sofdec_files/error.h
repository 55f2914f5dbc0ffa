// The disc-error screens.
#pragma once

#include "vandix/sdk/types.h"

// Call once a frame, outside the frame's drawing. While the drive has a problem this shows it, with
// the music stopped and the reset button watched, and then returns 1. A fatal error panics.
int dvd_error();

// One whole frame with the message for a drive state. `dvd_problem` is 0 on the first such frame.
void display_dvd_error(s32 error_type, int dvd_problem);
