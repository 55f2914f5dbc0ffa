// The camera's way into the detail view and out of it. Both show the menu, take no input, and
// return after their last frame.
#pragma once

// 20 frames.
void cameraFahrtVor();

// 19 frames.
void cameraFahrtZurueck();
