// The cube: the contents' pictures, the movie in front, and a translucent shell around them.
#pragma once

#include "vandix/sdk/types.h"

// Loads the textures and waits for the disc. After initMenu.
void initCube();

// Once a menu frame, after drawWallpaper(). `i` is the content in front at rest, out of `n`. `bias`
// runs from 0 to 1 during a step to the previous content, and to -1 during a step to the next.
void drawCube(s32 i, f32 bias, s32 n);

// The steps to the next content so far, less those to the previous one.
s32 cubeGetStat();
