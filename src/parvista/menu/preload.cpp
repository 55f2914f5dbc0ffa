/*
 * Requests textures and tells when the ones that the menu waits for have arrived. preLoadTextures
 * starts the reads, isFinishedPreLoad is polled afterwards, and the getters hand out the sets for
 * drawing. Requests for screenshots and package images can be repeated, since flags in the
 * content's record keep a second read from starting.
 */
#include "parvista/menu/preload.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "parvista/display/graphics.h"
#include "parvista/menu/affenoverlay.h"
#include "parvista/menu/config.h"
#include "parvista/menu/language.h"
#include "parvista/menu/menu.h"

namespace {

constexpr char kStandInPath[] = "/cube.tpl";

TplSet s_buttonA, s_buttonB, s_wallPaper, s_arrows;
TplSet s_gameIcon, s_movieIcon, s_newsIcon, s_pegi, s_usk;  // never drawn

struct FixedTexture {
  const char* path;
  TplSet* set;
};

bool ratesByUsk() { return getCountryCode() == kCountryGermany; }

// Both the requests and the test for completion go through this list, so a texture added here is
// loaded, required and waited for. It depends on the wallpaper's name and the country, so the menu
// configuration must be loaded first.
std::array<FixedTexture, 7> awaitedTextures() {
  return {{
      {"/button_a.tpl", &s_buttonA},
      {"/button_b.tpl", &s_buttonB},
      {getWallpaperFilename(), &s_wallPaper},
      {"/game_e.tpl", &s_gameIcon},
      {"/movie_e.tpl", &s_movieIcon},
      {"/4arrows.tpl", &s_arrows},
      ratesByUsk() ? FixedTexture{"/usk.tpl", &s_usk} : FixedTexture{"/pegi.tpl", &s_pegi},
  }};
}

void requestOnce(const char* path, TEXPalette** pal, int* ready, int* loading, DVDFileInfo* dinfo) {
  // Loading is cleared only here, once the texture is ready. If the ready flag is reset later, the
  // next call after that starts a new read.
  if (*ready) *loading = 0;
  if (*ready || *loading) return;

  *loading = 1;
  entry(ready, pal);
  loadTextureAsync(DVDConvertPathToEntrynum(path) != -1 ? path : kStandInPath, pal,
                   loadTexFinishedCallback, dinfo);
}

void preLoadRatingImage(DemoContents* dc) {
  const bool wanted = ratesByUsk() ? dc->useGermanRatingBitmap_flag : dc->useRatingBitmap_flag;
  if (!wanted) return;
  preLoadTpl(ContentPath(dc, ratesByUsk() ? "german_rating.tpl" : "rating.tpl").text,
             &dc->userRatingBitmap);
}

// A content without a manual image has a null tplPtr and must not hold up the loading screen.
bool isPending(const TplSet& set) { return set.tplPtr && !set.ready; }

}  // namespace

void preLoadTextures() {
  if (!*getWallpaperFilename()) OS_PANIC("the MENU section names no <WALLPAPER>");
  for (const auto& [path, set] : awaitedTextures()) {
    preLoadTpl(path, set);
    // A null pointer after the request means that no read was started, so waiting for the ready
    // flag would never end.
    if (!set->tplPtr)
      OS_PANIC("%s: not on the disc, or too large for the memory that is left", path);
  }
  // Outside the list and unchecked, so the menu starts without this icon too.
  preLoadTpl("/news_e.tpl", &s_newsIcon);

  for (DemoContents& dc : getContents()) {
    preLoadScreenshot(&dc);
    preLoadPkgImage(&dc);
    preLoadRatingImage(&dc);
  }
  // A second pass, so that every content's pictures are requested ahead of the manual images. Only
  // games get one here.
  for (DemoContents& dc : getContents()) {
    if (dc.type == CONTENT_GAME) preLoadManualTpl(&dc);
  }
  initAffenOverlay();
}

int isFinishedPreLoad() {
  // The projection yields a pointer to each set, through which its ready flag is read.
  return std::ranges::all_of(awaitedTextures(), &TplSet::ready, &FixedTexture::set) &&
         std::ranges::none_of(getContents(), isPending, &DemoContents::manualTplSet);
}

void preLoadScreenshot(DemoContents* dc) {
  requestOnce(dc->texturePath, &dc->texpalette_ptr, &dc->texReady_flag, &dc->texLoading_flag,
              &dc->texInfo);
}

void preLoadPkgImage(DemoContents* dc) {
  requestOnce(ContentPath(dc, "package.tpl").text, &dc->pkgImageTpl_ptr, &dc->pkgImageReady_flag,
              &dc->pkgImageLoading_flag, &dc->pkgImageFileInfo);
}

void preLoadManualTpl(DemoContents* dc) {
  char file[32];
  std::snprintf(file, sizeof file, "manual_%s.tpl", getManualLanguageCode());
  if (const ContentPath path(dc, file); path.exists()) preLoadTpl(path.text, &dc->manualTplSet);
}

const TplSet& getButtonATexture() { return s_buttonA; }
const TplSet& getButtonBTexture() { return s_buttonB; }
const TplSet& getWallpaperTexture() { return s_wallPaper; }
const TplSet& getArrowsTexture() { return s_arrows; }
