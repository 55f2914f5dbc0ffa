// Settings that outlast this program, for the one that it launches.
#pragma once

#include "vandix/sdk/types.h"

// That program is ended after `m` minutes, at most 31; 0 is never.
void resetButtonTimer(u8 m);

// Non-zero hides the memory cards from it.
void disableCard(int b);
