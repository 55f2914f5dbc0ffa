/*
 * Keeps the background movie on the focused item and draws what lies behind the menu. Each frame
 * first restarts the movie if the focus has moved, then converts a picture into the luma and
 * chroma buffers and points the two shared texture objects at them. Manual mode decides whether
 * those or the still wallpaper fill the screen.
 */
#include "parvista/menu/wallpaper.h"

#include <string>

#include "parvista/display/graphics.h"
#include "parvista/menu/cursor.h"
#include "parvista/menu/menu.h"
#include "parvista/menu/preload.h"
#include "parvista/menu/util.h"
#include "parvista/playback/sofdec_files/sofdec.h"

GXTexObj ytexobj;
GXTexObj ctexobj;

namespace {

// Changing the picture between the two fields of a TV frame would comb it.
constexpr int kFirstField = 0;

s8 s_wallPaperMovie;
char filename[256];
GXTexObj s_wallPaperTexture;

void initPlaneTexture(GXTexObj* texObj, const MoviePlane& plane) {
  GXInitTexObj(texObj, plane.buffer, plane.width, plane.height, plane.format, GX_CLAMP, GX_CLAMP);
  GXSetTexObjFilter(texObj, GX_NEAR, GX_NEAR);
}

}  // namespace

s8 getCurrentMovie() { return static_cast<s8>(getFocusedItemIdx()); }

void startWallPaperMovie(s8 index) {
  bg_movie_par.ply->vtbl->Stop(bg_movie_par.ply);
  s_wallPaperMovie = index;
  copyText(filename, std::string(g_demoContents[index].folder) + "/movie.sfd");
  mwPlyStartFnameLp(bg_movie_par.ply, filename);
}

void drawWallpaper() {
  if (getCurrentMovie() != s_wallPaperMovie) startWallPaperMovie(getCurrentMovie());
  const TplSet& wallpaper = getWallpaperTexture();
  // Until the textures are ready nothing is converted or drawn, though the movie may already have
  // been started.
  if (!wallpaper.ready) return;

  const MoviePlane luma = getLumaPlane(), chroma = getChromaPlane();
  // Runs in both modes, so ytexobj and ctexobj are kept up even while the still image is what gets
  // drawn.
  decode_frame_to_tex(&bg_movie_par, kFirstField, luma.buffer, luma.size, chroma.buffer,
                      chroma.size);
  initPlaneTexture(&ytexobj, luma);
  initPlaneTexture(&ctexobj, chroma);

  if (getManualMode_flag()) {
    sofdecPrepareTex(&ytexobj, &ctexobj);
    sofdecDrawQuad(kScreenTopLeft, kScreenW, kScreenH);
  } else {
    TEXGetGXTexObjFromPalette(wallpaper.tplPtr, &s_wallPaperTexture, 0);
    drawTexRect(kScreenTopLeft, kScreenW, kScreenH, &s_wallPaperTexture, GX_REPLACE, kNoColor);
  }
}
