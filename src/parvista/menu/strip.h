// The menu's part of a frame.
#pragma once

// Draws the focused content's logo and prompt and, in the horizontal layout, the strip: arrows,
// package and cube. Moves a running scroll step on by one frame, in either layout.
void displayMenu();
