// A frame of the menu or of the detail view, and what goes before it.
#pragma once

#include "vandix/sdk/types.h"

inline constexpr f32 kStandardCamera = 0;

// Before each such frame: watches the reset button and the drive. After a disc-error screen the
// movie begins again.
void watchResetAndDrive();

// Draws and shows one frame. Any `cameraZoom` but kStandardCamera goes to cameraDyna(). The first
// 32 frames also fade the loading screen out.
void rendering(f32 cameraZoom);

// Just the background and the menu or detail view, with the camera that is loaded.
void drawScene();

// The debug mode adds the frame bar.
void setDebugVersion();
bool isDebugVersion();
