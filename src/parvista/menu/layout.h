// The layout sections: where and how large a content's pictures and texts are drawn.
#pragma once

#include "parvista/menu/democontents.h"

// Applies the body of a DEFAULT or LOCAL_CONF section to a record whose type is known. Later lines
// override earlier ones, and what no line sets stays as it is.
void loadConfigValues(DemoContents* dc, const char* section);
