/*
 * Brings the program's modules up inside the test process, in stages that build on each other.
 * switchOn prepares disc, state, console and display, startPlayback adds sound and movies, and
 * openMenu runs both, with the configuration loaded in between and the opening afterwards. On top
 * of that, showFrame and drawn render single frames, while listen and reported collect what is
 * played and printed.
 */
#include "support/on_console.h"

#include "parvista/control/container.h"
#include "parvista/control/opening.h"
#include "parvista/control/settings.h"
#include "parvista/display/DEMO/MyDEMOInit.h"
#include "parvista/display/font.h"
#include "parvista/display/graphics.h"
#include "parvista/menu/cube.h"
#include "parvista/menu/mixedcontroller.h"
#include "parvista/playback/adx_files/adx.h"
#include "parvista/playback/sofdec_files/sofdec.h"
#include "vandix/kit/adxm.h"

namespace support {

using vandix::console;

void switchOn(const TestDisc& disc) {
  vandix::host::Options options;
  options.disc = scratch() / "disc";
  options.state = scratch() / "state";
  options.headless = true;
  // The disc and the language setting are written before the console is switched on with their
  // folders.
  disc.write(options.disc);
  writeText(options.state / "language", "0");
  vandix::Console::switchOn(options);

  DEMOInit(&GXEurgb60Hz480Int);
  init_mixed_controller();
  initGraphics();
  initFont();
  VISetBlack(FALSE);
}

void startPlayback() {
  sofdec_init();
  ADXVJ_SetupDvdFs(nullptr);
  ADXM_SetupThrd(nullptr);
  // Turns an error that the kit reports into a panic, so that it cannot pass unnoticed. The
  // message goes through "%s" so that a percent sign in it is not read as a format.
  ADXM_SetCbErr([](void*, const char* message) { OS_PANIC("%s", message); }, nullptr);
  seInit(&getSEStatus());
  ApInitMw(&ap_obj);
  init_movie(&bg_movie_par);
}

void openMenu(const TestDisc& disc) {
  switchOn(disc);
  loadConfigFile();
  loadSystemConfig();
  loadSoundConfig();
  startPlayback();
  openingProc();
  initCube();
}

void showFrame(const std::function<void()>& draw) {
  DEMOBeforeRender();
  loadStandardCamera();
  draw();
  restoreColorChannel();
  DEMODoneRender();
}

Screen drawn(const std::function<void()>& draw) {
  showFrame(draw);
  return Screen(console().screenshot());
}

void waitFrames(int frames) {
  while (frames-- > 0) VIWaitForRetrace();
}

const Recording& listen() {
  // Static, because both the returned reference and the callback go on using it after this
  // function has returned.
  static Recording s_heard;
  console().mixer.connect([](std::span<vandix::Sample> sum) {
    for (const vandix::Sample sample : sum) s_heard.samples.push_back(sample.left);
  });
  return s_heard;
}

std::string reported(const std::function<void()>& action) {
  // GoogleTest allows one capture of standard output at a time, so the action must not call
  // reported itself.
  testing::internal::CaptureStdout();
  action();
  return testing::internal::GetCapturedStdout();
}

}  // namespace support
