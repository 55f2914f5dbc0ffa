// DTK: audio tracks streamed straight from the disc. A folder has none, so none ever plays.
#pragma once

#include "vandix/sdk/types.h"

inline constexpr u32 DTK_STATE_STOP = 0;

// Drops all queued tracks, then calls back.
void DTKFlushTracks(void (*callback)());
u32 DTKGetState();
