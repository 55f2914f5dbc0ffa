// The loading screen: three stages of an animation, and a closing image.
#pragma once

#include "vandix/sdk/types.h"

inline constexpr u32 kClosingImage = 3;

// Draws image `i` over the whole screen, from invisible at a `shade` of 0 to opaque at 255, and
// leaves the standard camera loaded. Reads the file first if it is not there.
void showLoadingScreen(u32 shade, u32 i);

// One whole frame with image `i`.
void startLoadingScreen(u32 i);

void unloadLoadingScreen();
