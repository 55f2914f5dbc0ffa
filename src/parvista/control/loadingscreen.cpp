/*
 * Keeps one texture file in memory from the first draw until it is unloaded. The flag tells
 * whether the palette is valid, and drawing and unloading both go by it.
 */
#include "parvista/control/loadingscreen.h"

#include "parvista/display/DEMO/MyDEMOInit.h"
#include "parvista/display/graphics.h"

namespace {

TEXPalette* s_loadingScreenpalette;
int s_loadingScreenInitialized;

}  // namespace

void showLoadingScreen(u32 shade, u32 i) {
  if (!s_loadingScreenInitialized) {
    // The images are numbered from 0, so the closing image 3 makes a file of 4.
    loadTextureFile(&s_loadingScreenpalette, "/loadingscreen.tpl", kClosingImage + 1);
    s_loadingScreenInitialized = 1;
  }
  loadStandardCamera();

  // As a colour, `shade` is black with that alpha.
  GXTexObj image;
  TEXGetGXTexObjFromPalette(s_loadingScreenpalette, &image, i);
  drawTexRect(kScreenTopLeft, kScreenW, kScreenH, &image, GX_BLEND, shade);
}

void startLoadingScreen(u32 i) {
  DEMOBeforeRender();
  showLoadingScreen(255, i);
  DEMODoneRender();
}

void unloadLoadingScreen() {
  // Makes a second call harmless. Clearing the flag below lets a later draw read the file again.
  if (!s_loadingScreenInitialized) return;
  TEXReleasePalette(&s_loadingScreenpalette);
  s_loadingScreenInitialized = 0;
}
