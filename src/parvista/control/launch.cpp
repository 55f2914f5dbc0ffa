/*
 * Shuts down picture and sound, applies the content's settings, and replaces the running program
 * with its image. Each step is final, so every path ends in QVBExec() or in a restart of the disc.
 */
#include "parvista/control/launch.h"

#include <algorithm>
#include <string_view>

#include "parvista/control/parvista.h"
#include "parvista/display/DEMO/MyDEMOInit.h"
#include "parvista/display/graphics.h"
#include "parvista/menu/democontents.h"
#include "parvista/playback/soundeffect.h"

namespace {

// These expect to find the TV at 50 Hz.
constexpr std::string_view kImagesAt50Hz[] = {"/zz_ktpal030724.qvb", "/zz_traskdemo0218.qvb"};

// A word in the content line, compared as text; it is not a null pointer.
constexpr std::string_view kNoArgument = "NULL";

[[noreturn]] void giveUp(const char* path, const char* problem) {
  OSReport("%s %s.\n", path, problem);
  OSReport("\n\n***\n.qvb file %s.\n***\n\n", problem);
  OSResetSystem(OS_RESET_RESTART, 1, FALSE);
}

}  // namespace

void execute(int contents_index) {
  const DemoContents& dc = g_demoContents[contents_index];
  cleanDisplay();
  seQuit();

  // Without forceReset the timer stays at the 0 that start-up gave it.
  if (dc.forceReset) resetButtonTimer(static_cast<u8>(dc.timelimit));
  disableCard(!dc.memCardEnable);

  QVBFileInfo info{};
  // Looked up before opening, so that the report can tell a missing image from one that does not
  // open.
  if (DVDConvertPathToEntrynum(dc.qvbPath) == -1) giveUp(dc.qvbPath, "is not found");
  if (QVBOpen(dc.qvbPath, &info) != QVB_OPENED) giveUp(dc.qvbPath, "cannot be opened");

  if (std::ranges::count(kImagesAt50Hz, dc.qvbPath)) {
    VIConfigure(&GXPal528IntDf);
    DEMOSwapBuffers();
  }
  __OSSetImagePosition(info.fileInfo.startAddr);

  if (dc.qvbArg == kNoArgument) {
    OSReport("QVBExec(NULL)\n");
    // Does not come back, so the code below runs only with a real argument.
    QVBExec(&info, nullptr);
  }
  // The list ends with a null pointer.
  const char* const arguments[] = {dc.qvbArg, nullptr};
  OSReport("QVBExec(arg)\n");
  QVBExec(&info, arguments);
}
