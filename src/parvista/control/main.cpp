// Start-up, in its order, and the main loop.
#include "parvista/control/main.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "parvista/control/container.h"
#include "parvista/control/debug.h"
#include "parvista/control/ending.h"
#include "parvista/control/input.h"
#include "parvista/control/loadingscreen.h"
#include "parvista/control/opening.h"
#include "parvista/control/parvista.h"
#include "parvista/control/rendering.h"
#include "parvista/control/settings.h"
#include "parvista/control/unattended.h"
#include "parvista/display/DEMO/MyDEMOInit.h"
#include "parvista/display/FrameBar.h"
#include "parvista/display/font.h"
#include "parvista/display/graphics.h"
#include "parvista/menu/cube.h"
#include "parvista/menu/mixedcontroller.h"
#include "parvista/menu/mtrand.h"
#include "parvista/menu/wallpaper.h"
#include "parvista/playback/sofdec_files/sofdec.h"
#include "vandix/kit/adxm.h"
#include "vandix/sdk/card.h"

namespace {

OSTime s_musicStartTime;  // stored only

// Only the argument is lowered, so the pattern must stay in lower case. Lengths count too: "DBG"
// matches, "dbg1" does not. Taking unsigned char keeps negative values away from tolower().
bool isDebugArgument(std::string_view argument) {
  return std::ranges::equal(argument, std::string_view("dbg"), {},
                            [](unsigned char c) { return std::tolower(c); });
}

[[noreturn]] void myCRICbErr(void*, const char* errmsg) { OSPanic("main", 336, "%s", errmsg); }

// Order matters: the debug screens need controllers, graphics and font, and the section parsers
// need the loaded file.
void primaryInit() {
  DEMOInit(&GXEurgb60Hz480Int);
  init_mixed_controller();
  initGraphics();
  initFont();
  CARDInit();
  // Undoes what an earlier launch may have left behind, as does resetButtonTimer(0) below.
  disableCard(0);

  if (isDebugVersion()) {
    VISetBlack(FALSE);
    showDebugDisclaimer();
    // Goes by the last reading that the disclaimer took.
    if (isZtriggerPressed()) showDebugMenu();
    VISetBlack(TRUE);
  }

  VISetBlack(FALSE);
  // Shown first, so that a picture stands while the file is read.
  startLoadingScreen(0);

  loadConfigFile();
  resetButtonTimer(0);
  // Whole seconds, so two starts within the same second get the same random sequence.
  sgenrand(static_cast<u32>(OSGetTime() / OS_TIMER_CLOCK));
  loadSystemConfig();
  loadSoundConfig();
}

void initSound() {
  DVDCommandBlock block{};
  DVDCancelStream(&block);
  s_musicStartTime = OSGetTime();
}

void startMusic() { ADXT_StartMem(ap_obj.adxt[0], ap_obj.adxdat); }

// Once a pass after the idle alarm has fired.
void approachUnattendedStart(bool musicEnded) {
  // MUSIC_END waits for the track to run out. AT_ONCE lowers the volume by one step a pass and
  // ends the menu once it is silent.
  if (getStartTiming() == MUSIC_END) {
    if (musicEnded) endingProc(ENDING_UNATTENDED, &ap_obj);
  } else if (ADXT_GetOutVol(ap_obj.adxt[0]) == kSilentVolume) {
    endingProc(ENDING_UNATTENDED, &ap_obj);
  } else {
    adx_turnDownVolume(&ap_obj);
  }
}

[[noreturn]] void mainLoop() {
  for (;;) {
    FrameBarTick();
    watchResetAndDrive();
    inputHandling(&ap_obj);

    // Read once for both uses below. The ending gets its turn before the music starts over, and
    // input handled above can still call it off.
    const bool musicEnded = ADXT_GetStat(ap_obj.adxt[0]) == ADXT_STAT_PLAYEND;
    if (hasAlarmFired()) approachUnattendedStart(musicEnded);
    if (musicEnded) startMusic();

    rendering(kStandardCamera);
  }
}

}  // namespace

int parvista::main(int argc, const char* const* argv) {
  OSReport("Parvista starts up\n");
  __OSSetImagePosition(0);
  // Skips the program's name, so argc must be at least 1. Must come before primaryInit(), which
  // asks for the debug mode.
  if (std::any_of(argv + 1, argv + argc, isDebugArgument)) setDebugVersion();

  primaryInit();
  sofdec_init();
  ADXVJ_SetupDvdFs(nullptr);
  ADXM_SetupThrd(nullptr);
  ADXM_SetCbErr(myCRICbErr, nullptr);
  seInit(&getSEStatus());
  ApInitMw(&ap_obj);

  openingProc();
  // Returns if nothing can be picked; then the menu starts even without a controller.
  if (isNoController()) beginMovieWithoutMenu();

  initCube();
  FrameBarInit();
  initSound();
  init_movie(&bg_movie_par);
  ApStart(&ap_obj);
  startMusic();
  ADXT_SetOutVol(ap_obj.adxt[0], kFullVolume);
  startWallPaperMovie(getCurrentMovie());

  OSInitAlarm();
  // Armed last, so that loading does not count as idle time.
  resetAlarm();
  mainLoop();
}
