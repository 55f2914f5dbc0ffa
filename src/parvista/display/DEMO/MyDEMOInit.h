// The display framework: the video mode, the two frame buffers, the heap and the frame cycle.
#pragma once

#include "vandix/sdk/demo.h"  // declares DEMOGetRenderModeObj, which is defined here
#include "vandix/sdk/os.h"
#include "vandix/sdk/vi.h"

// The one heap, over all the memory that the frame buffers leave.
extern OSHeapHandle DemoHeapHandle;

// Starts the console's libraries; comes before any use of them. The picture is still blanked.
void DEMOInit(const GXRenderModeObj* mode);

// Every screen draws between these two. The second returns once the frame is on the TV, and leaves
// the depth test at less-or-equal with depth and colour writes on.
void DEMOBeforeRender();
void DEMODoneRender();

// Shows the current buffer from the next retrace, waits for it, and makes the other one current.
void DEMOSwapBuffers();

// The buffer that is not on the TV.
void* DEMOGetCurrentBuffer();

// A block of the heap for the rest of the run. Panics with `purpose` when there is no room.
void* allocateOrPanic(u32 size, const char* purpose);
