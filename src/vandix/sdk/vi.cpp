/*
 * Gathers the video settings in the console's next() record, and VIFlush hands them on. VIInit
 * replaces that record with its defaults, so it belongs before the other setters. The two render
 * modes are built at compile time by one function and differ only in TV mode and line count.
 */
#include "vandix/sdk/vi.h"

#include <algorithm>

#include "vandix/machine/console.h"

using vandix::console;
using vandix::VideoMode;

namespace {

constexpr GXRenderModeObj interlaced(VITVMode tvMode, u16 lines) {
  GXRenderModeObj mode{tvMode,
                       640,
                       lines,
                       lines,
                       40,
                       0,
                       640,
                       lines,
                       VI_XFBMODE_DF,
                       0,
                       0,
                       {},
                       {0, 0, 21, 22, 21, 0, 0}};
  for (auto& sample : mode.sample_pattern) std::ranges::fill(sample, 6);
  return mode;
}

}  // namespace

constinit const GXRenderModeObj GXEurgb60Hz480Int = interlaced(VI_TVMODE_EURGB60_INT, 480);
constinit const GXRenderModeObj GXPal528IntDf = interlaced(VI_TVMODE_PAL_INT, 528);

void VIInit() { console().video.next() = {}; }

void VIConfigure(const GXRenderModeObj* mode) {
  // Only the TV mode of the record counts here; its sizes and filters are not read. Whatever is
  // not PAL becomes 480 lines at 60 Hz.
  console().video.next().mode =
      mode->viTVmode == VI_TVMODE_PAL_INT ? VideoMode::Lines528At50 : VideoMode::Lines480At60;
}

void VISetNextFrameBuffer(void* frameBuffer) { console().video.next().frameBuffer = frameBuffer; }
void VISetBlack(BOOL black) { console().video.next().black = black; }
void VIFlush() { console().video.flush(); }
void VIWaitForRetrace() { console().video.waitForRetrace(); }
u32 VIGetNextField() { return console().video.nextField(); }

u32 VIGetTvFormat() {
  // Asks for mode(), not for the pending next() that VIConfigure writes.
  return console().video.mode() == VideoMode::Lines528At50 ? VI_PAL : VI_EURGB60;
}
