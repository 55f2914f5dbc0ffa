/*
 * An alarm sets a flag after the idle time, and the main loop polls it; the launch never happens
 * inside the callback. Rearming and launching both depend on the picker finding a content.
 */
#include "parvista/control/unattended.h"

#include "parvista/control/launch.h"
#include "parvista/control/settings.h"
#include "parvista/display/DEMO/MyDEMOInit.h"
#include "parvista/menu/pick.h"
#include "parvista/playback/dtk_stuff.h"
#include "vandix/sdk/pad.h"

namespace {

constexpr int kProbeRounds = 10;
constexpr s64 kProbeRoundMs = 10;

OSAlarm s_alarm;
// Volatile because the callback sets it outside the normal flow of the program.
volatile int s_alarm_flag;

void alarmCallback(OSAlarm*, OSContext*) { s_alarm_flag = 1; }

}  // namespace

void resetAlarm() {
  if (getAutoRunItemIdx() == -1 || getTimerInterval() <= 0) return;
  OSCancelAlarm(&s_alarm);
  OSCreateAlarm(&s_alarm);
  // Widened before the multiplication, so that the tick count does not overflow an int.
  OSSetAlarm(&s_alarm, OSTime{getTimerInterval()} * OS_TIMER_CLOCK, alarmCallback);
}

bool hasAlarmFired() { return s_alarm_flag; }
void clearAlarmFlag() { s_alarm_flag = 0; }

void showMovie() {
  // Picked once and kept, so that the index tested is the one launched.
  const int picked = getAutoRunItemIdx();
  if (picked != -1) execute(picked);
}

int isNoController() {
  for (int round = 0; round < kProbeRounds; ++round) {
    const OSTime start = OSGetTime();
    for (s32 port = 0; port < PAD_PORT_COUNT; ++port) SIProbe(port);
    busyWait(start, kProbeRoundMs);
  }
  for (s32 port = 0; port < PAD_PORT_COUNT; ++port) {
    // Any other answer counts as a controller, and one port is enough.
    if (SIProbe(port) != SI_NO_RESPONSE) return 0;
  }
  return 1;
}

void beginMovieWithoutMenu() {
  VISetBlack(FALSE);
  DEMOBeforeRender();
  DEMODoneRender();
  showMovie();
}
