// The hooks through which the music loader reaches the rest of the console.
#pragma once

#include "vandix/sdk/types.h"

void UsrWaitVBlank();

// From the current heap; null when it has no room.
void* UsrMalloc(u32 size);

// Room for pacing a load. Waiting for the retrace is all the pacing that ours needs.
void UsrInitSync(int fields);
void UsrSyncFrame();
