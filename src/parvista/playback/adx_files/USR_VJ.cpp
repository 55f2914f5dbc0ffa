/*
 * Passes waiting and allocation on to the SDK; the two pacing hooks are empty.
 */
#include "parvista/playback/adx_files/USR_VJ.h"

#include "vandix/sdk/os.h"
#include "vandix/sdk/vi.h"

void UsrWaitVBlank() { VIWaitForRetrace(); }
void* UsrMalloc(u32 size) { return OSAllocFromHeap(__OSCurrHeap, size); }
void UsrInitSync(int) {}
void UsrSyncFrame() {}
