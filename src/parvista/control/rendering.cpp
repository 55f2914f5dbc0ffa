/*
 * Builds each frame in layers: wallpaper, then menu or detail view, then the fading loading
 * screen, then the frame bar. The manual mode flag picks the view, and the fade keeps its own
 * progress between calls. The scene is separate from the frame around it, so that the ending can
 * put its own shade on top.
 */
#include "parvista/control/rendering.h"

#include "parvista/control/loadingscreen.h"
#include "parvista/display/DEMO/MyDEMOInit.h"
#include "parvista/display/FrameBar.h"
#include "parvista/display/graphics.h"
#include "parvista/menu/affenoverlay.h"
#include "parvista/menu/cursor.h"
#include "parvista/menu/menu.h"
#include "parvista/menu/presentation.h"
#include "parvista/menu/strip.h"
#include "parvista/menu/wallpaper.h"
#include "parvista/playback/reset.h"
#include "parvista/playback/sofdec_files/error.h"

namespace {

constexpr int kShadeStep = 8;

int debug_version;

// Below 0 once the fade is over.
int s_shade = 256;

void loadCamera(f32 cameraZoom) {
  if (cameraZoom == kStandardCamera) return loadStandardCamera();
  Mtx view;
  cameraDyna(view, cameraZoom);
  GXLoadPosMtxImm(view, GX_PNMTX0);
}

// The first frame draws with 248 and the 32nd with 0. The 33rd goes to -8 and releases the images,
// and later calls return at once.
void fadeLoadingScreen() {
  if (s_shade < 0) return;
  s_shade -= kShadeStep;
  if (s_shade < 0) return unloadLoadingScreen();

  // It must cover the cube, which is nearer.
  GXSetZMode(TRUE, GX_ALWAYS, TRUE);
  showLoadingScreen(s_shade, kClosingImage);
}

}  // namespace

void watchResetAndDrive() {
  resetHandling(OS_RESET_RESTART);
  if (dvd_error()) startWallPaperMovie(getCurrentMovie());
}

void rendering(f32 cameraZoom) {
  DEMOBeforeRender();
  loadCamera(cameraZoom);
  drawScene();
  // Loads the standard camera, so it must follow the scene, which needs the zoomed one.
  fadeLoadingScreen();
  if (debug_version) FrameBarDraw();
  restoreColorChannel();
  DEMODoneRender();
}

void drawScene() {
  drawWallpaper();
  restoreColorChannel();
  // Leaves before the standard camera is loaded again, so what is drawn afterwards must load its
  // own.
  if (getManualMode_flag()) return displayManual(getFocusedItem());

  drawAffenOverlay();
  displayMenu();
  restoreColorChannel();
  loadStandardCamera();
}

void setDebugVersion() { debug_version = 1; }
bool isDebugVersion() { return debug_version; }
