/*
 * Fires on a press, and again whenever the count of held frames passes the threshold.
 */
#include "parvista/menu/keyrepeat.h"

bool KeyRepeat::keyIn(bool input) {
  const bool stillHeld = input && d_prevInput;
  d_prevInput = input;
  if (!stillHeld) {
    d_repeatCnt = input ? 1 : 0;
    return input;
  }

  if (!d_enable_flag || ++d_repeatCnt <= d_threshold) return false;
  // Back to 30 - 6 = 24, so the 7th frame from here counts 31 and fires.
  d_repeatCnt = d_threshold - d_interval;
  return true;
}
