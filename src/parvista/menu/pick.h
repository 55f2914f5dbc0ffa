// The choice of a content when nobody is there to choose.
#pragma once

// An index of the contents table, at random by weight, or -1 if nothing has any weight. Violent
// movies have none while a memory card is in slot B. Cheap enough for every frame.
int getAutoRunItemIdx();
