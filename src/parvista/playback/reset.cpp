/*
 * Acts on the release of the reset button: one call records the press, and a later call that finds
 * the button up stops sound and display, then resets.
 */
#include "parvista/playback/reset.h"

#include "parvista/display/graphics.h"
#include "parvista/playback/dtk_stuff.h"
#include "parvista/playback/soundeffect.h"
#include "vandix/sdk/dtk.h"

namespace {

int s_resetPressed_flag;

}  // namespace

void resetHandling(int reset) {
  if (reset < OS_RESET_RESTART || reset > OS_RESET_SHUTDOWN)
    OSPanic("reset", 12, "Illegal reset type.");

  if (OSGetResetSwitchState()) {
    s_resetPressed_flag = 1;
  } else if (s_resetPressed_flag) {
    DTKFlushTracks(musicstopCallback);
    seQuit();
    cleanDisplay();
    waitDTKStop();
    OSResetSystem(reset, 1, TRUE);
  }
}
