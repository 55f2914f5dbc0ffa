/*
 * Gathers what the menu's parts share and hands it out through getters. initMenu runs once and
 * fills the file's statics: first the MENU section, then the manual text, then the two planes of
 * the movie picture. The getters return those statics or values worked out from them, so they are
 * meaningful only after initMenu. The detail-view flag is the exception, as it changes through its
 * setter while the menu runs.
 */
#include "parvista/menu/menu.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "parvista/display/DEMO/MyDEMOInit.h"
#include "parvista/menu/language.h"
#include "parvista/menu/section.h"
#include "parvista/menu/textfile.h"
#include "parvista/menu/util.h"

namespace {

constexpr u8 kBlackLuma = 16;
constexpr u8 kNeutralChroma = 128;

int s_contents;
int s_visibleBanners;
int s_manualMode_flag;

char s_wallpaperFilename[256];
Vec s_menuPosition;
int s_vertical_flag;
f32 s_bannersScale;
int s_bannersGap;
Vec s_textManualPos;
alignas(32) char s_textManual[2048];

u16 ywidth, yheight, cwidth, cheight;
u8* ybuf;
u8* cbuf;
u32 ybuf_size, cbuf_size;

// At scale 1 and gap 10 a cell is 10 wider than a banner. A negative gap can bring the result to
// zero or below, which loadMenuConfig rules out.
f32 cellWidth() { return DVD_BANNER_WIDTH * s_bannersScale + f32(s_bannersGap); }

void loadMenuConfig() {
  using namespace value;
  // Any word other than "vertical" selects the horizontal layout.
  const auto setLayout = [](std::string_view word) { s_vertical_flag = word == "vertical"; };
  // The ignored tags are listed so that they are accepted in silence instead of being reported as
  // unknown.
  parseSection(g_menuConf_ptr, "Unknown tag found in loadMenuConfig: %s.\n", kLongestToken,
               {
                   {"<WALLPAPER>", word(s_wallpaperFilename)},
                   {"<MENU_POS>", position(s_menuPosition)},
                   {"<MENU_LAYOUT>", word(setLayout)},
                   {"<BANNERS_SCALE>", scale(s_bannersScale)},
                   {"<BANNERS_GAP>", count(s_bannersGap)},
                   {"<TEXT_MANUAL_POS>", position(s_textManualPos, 0)},
                   {"<CURSOR_ALPHA>", ignored()},
                   {"<RATING_POS>", ignored()},
                   {"<RATING_SIZE>", ignored()},
                   {"<CELL_SIZE>", ignored()},
               });

  // A scale that fits a float can still overflow in the product, and infinity would pass the first
  // test.
  if (cellWidth() <= 0 || !std::isfinite(cellWidth())) {
    OSReport("%s: <BANNERS_SCALE> and <BANNERS_GAP> give no positive cell width, so 96 is used\n",
             kConfigPath);
    s_bannersScale = 1;
    s_bannersGap = 0;
  }
}

void loadTextManual() {
  char path[32];
  std::snprintf(path, sizeof path, "/manual_%s.txt", getManualLanguageCode());
  readTextFile(s_textManual, path);
}

u8* allocatePlane(u32 size, u8 fill) {
  void* plane = allocateOrPanic(size, "the movie picture");
  std::memset(plane, fill, size);
  // The fill went through the data cache, but the graphics processor reads main memory, so it must
  // be written back.
  DCFlushRangeNoSync(plane, size);
  return static_cast<u8*>(plane);
}

// The picture starts black; all zeros would be green.
void allocateMoviePicture() {
  const GXRenderModeObj* rmode = DEMOGetRenderModeObj();
  ywidth = rmode->fbWidth;
  yheight = rmode->xfbHeight;
  // One chroma texel covers two by two pixels: a 640 by 480 picture has 320 by 240 of them, each
  // with two bytes for the two colour differences.
  cwidth = ywidth / 2;
  cheight = yheight / 2;
  ybuf_size = GXGetTexBufferSize(ywidth, yheight, GX_TF_I8);
  cbuf_size = GXGetTexBufferSize(cwidth, cheight, GX_TF_IA8);
  ybuf = allocatePlane(ybuf_size, kBlackLuma);
  cbuf = allocatePlane(cbuf_size, kNeutralChroma);
}

}  // namespace

void initMenu(int contents) {
  s_contents = contents;
  s_visibleBanners = 1;
  loadMenuConfig();
  loadTextManual();
  allocateMoviePicture();
}

std::span<DemoContents> getContents() { return std::span(g_demoContents).first(s_contents); }
int getContentsCount() { return s_contents; }

int getManualMode_flag() { return s_manualMode_flag; }
void setManualMode_flag(int flag) { s_manualMode_flag = flag; }

const char* getTextManual() { return s_textManual; }
Vec getTextManualPos() { return s_textManualPos; }
const char* getWallpaperFilename() { return s_wallpaperFilename; }

StripLayout getStripLayout() {
  // With no contents the strip has 0 cells.
  return {s_vertical_flag != 0, min(s_visibleBanners, s_contents), cellWidth(), s_menuPosition.y};
}

MoviePlane getLumaPlane() { return {ybuf, ybuf_size, ywidth, yheight, GX_TF_I8}; }
MoviePlane getChromaPlane() { return {cbuf, cbuf_size, cwidth, cheight, GX_TF_IA8}; }
