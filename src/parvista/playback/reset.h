// The reset button.
#pragma once

#include "vandix/sdk/os.h"

// Watches the reset button; call once a frame. Does not return once the button, having been
// pressed, is released. OS_RESET_RESTART then restarts the disc, and OS_RESET_HOTRESET leaves it
// for the system menu.
void resetHandling(int reset);
