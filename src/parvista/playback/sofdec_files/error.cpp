/*
 * Holds the program while the drive has a problem. dvd_error() polls the drive and draws one
 * message frame per pass for a problem the player can mend, until the state is idle or busy. The
 * music is muted with the first of these frames and resumed after the last. A fatal error gets a
 * single frame and then a panic.
 */
#include "parvista/playback/sofdec_files/error.h"

#include "parvista/display/DEMO/MyDEMOInit.h"
#include "parvista/playback/adx_files/adx.h"
#include "parvista/playback/reset.h"
#include "parvista/playback/sofdec_files/error_messages.h"
#include "vandix/kit/adxm.h"
#include "vandix/sdk/dvd.h"

namespace {

constexpr s32 kCaptionWidth = 640;
constexpr s32 kCaptionHeight = 480;
constexpr s16 kCaptionFontSize = 24;

// What the player can mend.
struct DriveProblem {
  s32 state;
  const char* report;
  const Messages& messages;
};

constexpr DriveProblem kDriveProblems[] = {
    {DVD_STATE_NO_DISK, "No Disk\n", MSG_NO_DISK},
    {DVD_STATE_COVER_OPEN, "Cover Open\n", MSG_COVER_OPEN},
    {DVD_STATE_WRONG_DISK, "Wrong Disk\n", MSG_WRONG_DISK},
    {DVD_STATE_RETRY, "Retry Error\n", MSG_RETRY_ERROR},
};

// Settled by the first message of the run.
s32 lang = -1;

const DriveProblem* findProblem(s32 state) {
  for (const DriveProblem& problem : kDriveProblems) {
    if (problem.state == state) return &problem;
  }
  return nullptr;
}

}  // namespace

int dvd_error() {
  int dvd_problem = 0;
  s32 state;
  do {
    resetHandling(OS_RESET_RESTART);
    state = DVDGetDriveStatus();
    if (const DriveProblem* problem = findProblem(state)) {
      OSReport("%s", problem->report);
      display_dvd_error(state, dvd_problem);
      dvd_problem = 1;
    } else if (state == DVD_STATE_FATAL_ERROR) {
      ADXM_ShutdownThrd();
      display_dvd_error(state, dvd_problem);
      OSPanic("error", 90, "Fatal Error");
    }
  } while (state != DVD_STATE_IDLE && state != DVD_STATE_BUSY);

  if (dvd_problem) adx_resume();
  return dvd_problem;
}

void display_dvd_error(s32 error_type, int dvd_problem) {
  if (lang == -1) lang = OSGetLanguage();
  // The music is muted once per run of messages. A fatal error skips this, since dvd_error() has
  // shut the kit's threads down by then.
  if (!dvd_problem && error_type != DVD_STATE_FATAL_ERROR) adx_mute();

  const DriveProblem* problem = findProblem(error_type);
  const Messages& messages = problem ? problem->messages : MSG_FATAL_ERROR;
  // A language number beyond the table falls back to English.
  const char* msg = messages[lang < OS_LANG_COUNT ? lang : OS_LANG_ENGLISH];

  // The screen may be blanked when the error comes; the change takes effect at the retrace after
  // the flush.
  VISetBlack(FALSE);
  VIFlush();
  VIWaitForRetrace();

  DEMOBeforeRender();
  DEMOInitCaption(DEMO_FONT_OPAQUE, kCaptionWidth, kCaptionHeight);
  DEMOSetROMFontSize(kCaptionFontSize, 0);
  // Centres the text as one block: a width of 400 starts at (640 - 400) / 2 = 120.
  DEMORFPuts(static_cast<s16>((kCaptionWidth - DEMOGetRFTextWidth(msg)) / 2),
             static_cast<s16>((kCaptionHeight - DEMOGetRFTextHeight(msg)) / 2), 0, msg);
  DEMODoneRender();
}
