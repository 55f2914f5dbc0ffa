// What every screen draws with: the camera, and rectangles in screen space.
//
// In screen space a unit on the plane z = 0 is about a pixel, the origin is the middle of the
// screen, +y is up and a larger z is nearer. A rectangle is given by its top-left corner.
#pragma once

#include "parvista/display/drawstate.h"
#include "vandix/sdk/dvd.h"
#include "vandix/sdk/tex.h"

inline constexpr f32 kScreenW = 640;
inline constexpr f32 kScreenH = 480;
inline constexpr Vec kScreenTopLeft{-kScreenW / 2, kScreenH / 2, 0};

// The drawing defaults; once, after DEMOInit.
void initGraphics();

// Blanks the picture, and returns when it is black.
void cleanDisplay();

// Both set the projection and fill `v` with the view, for the caller to load. `cameraZoom` runs
// from 1, the standard view, to 0, the close view.
void cameraInit(Mtx v);
void cameraDyna(Mtx v, f32 cameraZoom);

// cameraInit, with its view loaded as the position matrix.
void loadStandardCamera();

// The view of the last camera call.
void GetModelViewMtx(Mtx m);

// `vecSource` at a `param` of 1, `vecTarget` at 0.
Vec dynaFunc(Vec vecTarget, Vec vecSource, f32 param);

// The primitives expect the vertex colour to pass unlit and unswapped. Whoever changes that (the
// movie picture, the cube, the frame bar) must be followed by this.
void restoreColorChannel();

void drawQuad(Vec pos, f32 width, f32 height, u32 color);

// GX_REPLACE ignores `blendColor`. GX_BLEND fills the image's dark parts with it and scales the
// image's alpha by its alpha.
void drawTexRect(Vec topLeft, f32 w, f32 h, const GXTexObj* texObj, GXTevMode texMode,
                 u32 blendColor);

// Draws the first image of the file in `*palette`. While that is null, `path` is read into it
// first, and the frame waits for the disc.
void drawTextureRectangle(Vec topLeft, f32 w, f32 h, const char* path, GXTexObj* texObj,
                          TEXPalette** palette);

// Draws a banner or icon `size` units wide, in its own proportions. `format` is
// CARD_STAT_ICON_RGB5A3, or CARD_STAT_ICON_C8 with 256 colours in `tlut`; any other draws nothing.
void MyCardUtilDrawIcon(int x, int y, int z, int size, const void* image, const void* tlut,
                        u16 width, u16 height, int format);

// Reads a texture file into an empty slot and waits for it. Panics with the file's name unless it
// has the images 0 to `imageCount` - 1.
void loadTextureFile(TEXPalette** pal, const char* path, u32 imageCount);

// Starts the read for a request that entry() has recorded (myTexPalette.h).
void loadTextureAsync(const char* path, TEXPalette** pal, DVDCallback cb, DVDFileInfo* dinfo);
