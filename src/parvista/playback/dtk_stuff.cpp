/*
 * Spins on the track state and then on the clock without yielding, so waitDTKStop() holds its
 * caller for at least 50 ms.
 */
#include "parvista/playback/dtk_stuff.h"

#include "vandix/sdk/dtk.h"

namespace {

constexpr s64 kSettleMs = 50;

}  // namespace

void waitDTKStop() {
  while (DTKGetState() != DTK_STATE_STOP) continue;
  busyWait(OSGetTime(), kSettleMs);
}

// waitDTKStop polls the state instead.
void musicstopCallback() {}

void busyWait(OSTime start, s64 milliseconds) {
  while (OSTicksToMilliseconds(OSGetTime() - start) < milliseconds) continue;
}
