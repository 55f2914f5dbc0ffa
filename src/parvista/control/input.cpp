#include "parvista/control/input.h"

#include "parvista/control/cameramove.h"
#include "parvista/control/ending.h"
#include "parvista/control/settings.h"
#include "parvista/control/unattended.h"
#include "parvista/menu/cursor.h"
#include "parvista/menu/menu.h"

namespace {

int s_determineButtonPressed_flag;

void decide(AP_OBJ* ap) {
  // Movies and news need no manual.
  const ContentType type = getFocusedItem()->type;
  sePlaySE(SE_START);
  if (getManualMode_flag() || type == CONTENT_MOVIE || type == CONTENT_NEWS) {
    endingProc(ENDING_CHOSEN, ap);
  } else {
    cameraFahrtVor();
    setManualMode_flag(1);
  }
}

void leaveDetailView() {
  setManualMode_flag(0);
  cameraFahrtZurueck();
  sePlaySE(SE_CANCEL);
}

}  // namespace

void inputHandling(AP_OBJ* ap) {
  read_mixed_controller();
  if (is_mixed_controller_touched()) {
    resetAlarm();
    if (getStartTiming() == MUSIC_END) clearAlarmFlag();
  }

  // Of decide presses in successive passes only the first counts, so that a hand on two buttons
  // does not rush through the detail view.
  const int pressed = is_determine_button_pressed();
  if (pressed && !s_determineButtonPressed_flag) decide(ap);
  s_determineButtonPressed_flag = pressed;

  if (!getManualMode_flag()) {
    requestMoveCursor(get_mixed_direction());
  } else if (is_cancel_button_pressed()) {
    leaveDetailView();
  }
}
