/*
 * Flushing calls back before it returns, so the callback must not be null.
 */
#include "vandix/sdk/dtk.h"

void DTKFlushTracks(void (*callback)()) { callback(); }

u32 DTKGetState() { return DTK_STATE_STOP; }
