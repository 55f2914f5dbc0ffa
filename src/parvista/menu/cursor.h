// The focus, and the scroll steps that move it along the list and around its ends.
#pragma once

#include "parvista/menu/democontents.h"
#include "parvista/menu/mixedcontroller.h"

// The menu's input; once a frame, but not in the detail view. Left and right start a step unless
// one is running, and set the drummers off.
void requestMoveCursor(Direction dir);

// Lets a held direction through on frame 1, on frame 31, and then on every 11th.
Direction repeatProc(Direction d);

// Already the target of a step in that step's first frame.
int getFocusedItemIdx();
DemoContents* getFocusedItem();

// The content in the strip's cell, which changes only when a step has ended.
int getLeftBannersIdx();

// Left or Right while that is held, else None.
Direction getPressedArrow();

// Once in each drawn frame, before and after the strip is drawn. The first returns how far the step
// has come: from 0 towards +1 for the previous content, and towards -1 for the next.
f32 advanceScroll(f32 cellWidth);
void finishScroll(f32 cellWidth);
