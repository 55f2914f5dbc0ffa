// What the menu's parts share: the contents in use, the MENU section, the manual text, the
// detail-view flag and the memory of the movie picture.
#pragma once

#include <span>

#include "parvista/menu/democontents.h"

// Once, when the first `contents` records of the table are filled. Waits for the disc.
void initMenu(int contents);

std::span<DemoContents> getContents();
int getContentsCount();

// 1 while the detail view is shown.
int getManualMode_flag();
void setManualMode_flag(int flag);

// For a content without a manual image.
const char* getTextManual();
Vec getTextManualPos();

const char* getWallpaperFilename();

struct StripLayout {
  bool vertical;  // and so without a strip
  int cells;
  f32 cellWidth;  // above 0
  f32 top;        // of the arrows
};

StripLayout getStripLayout();

// One of the two textures that a movie picture is converted into.
struct MoviePlane {
  u8* buffer;
  u32 size;
  u16 width, height;
  GXTexFmt format;
};

MoviePlane getLumaPlane();
MoviePlane getChromaPlane();
