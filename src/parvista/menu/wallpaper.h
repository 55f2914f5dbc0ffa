// The background of a frame, and the focused content's movie.
#pragma once

#include "vandix/sdk/gx.h"

// The movie's latest picture, as of this frame's drawWallpaper().
extern GXTexObj ytexobj;
extern GXTexObj ctexobj;

// The content whose movie should be playing.
s8 getCurrentMovie();

// Plays that content's movie from its beginning, in a loop.
void startWallPaperMovie(s8 index);

// First in every frame. Follows the focus with the movie and takes its next picture; then draws
// the wallpaper, or in the detail view the movie. restoreColorChannel() must follow.
void drawWallpaper();
