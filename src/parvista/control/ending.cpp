/*
 * Blocks in a loop of its own that lowers the music and darkens the live scene by one step a
 * frame, then hands over to a launch. The reset button and the drive are still watched, but the
 * controllers are not read.
 */
#include "parvista/control/ending.h"

#include "parvista/control/launch.h"
#include "parvista/control/rendering.h"
#include "parvista/control/settings.h"
#include "parvista/control/unattended.h"
#include "parvista/display/DEMO/MyDEMOInit.h"
#include "parvista/display/graphics.h"
#include "parvista/menu/cursor.h"
#include "parvista/menu/util.h"

namespace {

constexpr int kMinEndingFrames = 90;
constexpr u32 kShadeStep = 4;
constexpr u32 kFullShade = 255;
constexpr f32 kNearerThanAll = 400;

// As a colour, `level` is black with that alpha.
void drawShade(u32 level) {
  drawQuad({kScreenTopLeft.x, kScreenTopLeft.y, kNearerThanAll}, kScreenW, kScreenH, level);
}

}  // namespace

void endingProc(int type, AP_OBJ* ap) {
  const SEStatus& sound = getSEStatus();
  // One volume step a frame, for as many frames as the louder channel's setting: 127 gives 127
  // frames, 40 gives the minimum of 90.
  const int frames = max<int>(kMinEndingFrames, max(sound.bgmVolume_r, sound.bgmVolume_l));

  u32 level = 0;
  for (int frame = 0; frame < frames; ++frame) {
    adx_turnDownVolume(ap);
    watchResetAndDrive();
    // Reaches 252 after 63 frames and 255 on the 64th. A larger value would spill out of the alpha
    // byte into the colour.
    level = min(level + kShadeStep, kFullShade);

    DEMOBeforeRender();
    loadStandardCamera();
    drawScene();
    drawShade(level);
    DEMODoneRender();
  }

  // execute() does not return, so only an unattended ending gets to showMovie().
  if (type == ENDING_CHOSEN) execute(getFocusedItemIdx());
  showMovie();
}
