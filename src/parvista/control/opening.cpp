#include "parvista/control/opening.h"

#include "parvista/control/loadingscreen.h"
#include "parvista/control/settings.h"
#include "parvista/menu/banner.h"
#include "parvista/menu/menu.h"
#include "parvista/menu/preload.h"
#include "parvista/playback/reset.h"
#include "parvista/playback/sofdec_files/error.h"

namespace {

constexpr u32 kLastFrameOfImage0 = 60;
constexpr u32 kLastFrameOfImage1 = 150;

void secondaryInit() {
  loadContentsConfig();
  initMenu(getLoadedContents());
  preLoadTextures();
}

// Once a frame; true when all banners are there. They load strictly one after another, since the
// launch library can open only one image at a time.
bool loadBanners() {
  static int i;
  static int bnrLoaded[kMaxContents];

  if (isFinishedPreLoad() && i < getLoadedContents()) {
    if (!bnrLoaded[i]) loadBannerAsync(&g_demoContents[i]);
    bnrLoaded[i] = 1;
    if (g_demoContents[i].bannerReady_flag) ++i;
  }
  return i == getLoadedContents();
}

u32 imageOfFrame(u32 frame) { return (frame > kLastFrameOfImage0) + (frame > kLastFrameOfImage1); }

}  // namespace

void openingProc() {
  const OSTime start = OSGetTime();
  secondaryInit();

  u32 frames = 0;
  for (;;) {
    dvd_error();
    resetHandling(OS_RESET_RESTART);
    if (loadBanners() && OSTicksToMilliseconds(OSGetTime() - start) > getOpeningWait()) break;
    startLoadingScreen(imageOfFrame(++frames));
  }
  OSReport("cnt: %i\n", static_cast<int>(frames));
  startLoadingScreen(kClosingImage);
}
