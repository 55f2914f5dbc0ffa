// Bringing disc-track audio to rest before a reset.
#pragma once

#include "vandix/sdk/os.h"

// Waits until disc-track audio has stopped, and 50 ms more.
void waitDTKStop();

// For DTKFlushTracks.
void musicstopCallback();

// Polls the time until so many whole milliseconds have passed since `start`.
void busyWait(OSTime start, s64 milliseconds);
