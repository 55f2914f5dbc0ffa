// The time that each frame takes, and the debug bar that shows it.
#pragma once

#include "vandix/sdk/types.h"

// Milliseconds from the start of the last frame until all of it was issued, and until it was drawn.
extern f32 MSecCPU;
extern f32 MSecGX;

void FrameBarInit();

// At the start of a frame, and when all of it is issued.
void FrameBarTick();
void FrameBarCheckWatch();

// Draws the last frame's times, and the peaks of the last whole window of 30 calls. Expects a
// perspective projection and keeps it; the position matrix and the colour channel are lost.
void FrameBarDraw();

// The peaks are in percent of a 60 Hz frame, `mem` is in bytes.
void DrawFrameBar(f32 mSecCPU, f32 mSecGX, f32 peakCPU, f32 peakGX, s32 mem);
