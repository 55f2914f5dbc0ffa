/*
 * Sets the projection and view through which the screens draw, and puts plain, textured and icon
 * quads on them. A camera call loads the projection at once but only hands back the view, keeping
 * a copy for GetModelViewMtx. The quad functions choose their combiner stage and vertex format
 * anew, but those that send a vertex colour rely on the channel settings that restoreColorChannel
 * makes.
 */
#include "parvista/display/graphics.h"

#include "parvista/display/DEMO/MyDEMOInit.h"
#include "parvista/display/myTexPalette.h"
#include "vandix/sdk/card.h"

namespace {

struct Viewpoint {
  Vec eye, target, up;
};

// From 580 units away, half of the 45 degree view is 580 * tan(22.5) = 240 units high, which makes
// a unit on z = 0 one pixel of a 480-line screen.
constexpr Viewpoint kStandardView{{0, 0, 580}, {0, 0, 0}, {0, 1, 0}};
constexpr Viewpoint kCloseView{{-100, -100, 290}, {0, 0, 0}, {0, 1, 0}};

constexpr f32 kFieldOfViewDegrees = 45;
constexpr f32 kNearPlane = 1;
constexpr f32 kFarPlane = 4000;

constexpr int kCombinerStages = 4;
constexpr u16 kIconPaletteEntries = 256;

Mtx MdlVwMtx;

void setCamera(Mtx v, const Viewpoint& view) {
  Mtx44 projection;
  C_MTXPerspective(projection, kFieldOfViewDegrees, kScreenW / kScreenH, kNearPlane, kFarPlane);
  GXSetProjection(projection, GX_PERSPECTIVE);
  C_MTXLookAt(v, &view.eye, &view.up, &view.target);
  C_MTXCopy(v, MdlVwMtx);
}

}  // namespace

void initGraphics() {
  // The clear values must be set before the copy at the end, which clears with them.
  GXSetCopyClear({0, 0, 0, 0}, GX_FARTHEST_DEPTH);
  GXSetCullMode(GX_CULL_NONE);
  setAlphaBlend();
  GXSetZCompLoc(FALSE);
  GXCopyDisp(DEMOGetCurrentBuffer(), TRUE);
}

void cleanDisplay() {
  VISetBlack(TRUE);
  VIFlush();
  VIWaitForRetrace();
}

void cameraInit(Mtx v) { setCamera(v, kStandardView); }

void cameraDyna(Mtx v, f32 cameraZoom) {
  // A zoom of 0.5 puts the eye at (-50, -50, 435), halfway between the two views.
  setCamera(v, {dynaFunc(kCloseView.eye, kStandardView.eye, cameraZoom),
                dynaFunc(kCloseView.target, kStandardView.target, cameraZoom),
                dynaFunc(kCloseView.up, kStandardView.up, cameraZoom)});
}

void loadStandardCamera() {
  Mtx view;
  cameraInit(view);
  GXLoadPosMtxImm(view, GX_PNMTX0);
}

void GetModelViewMtx(Mtx m) { C_MTXCopy(MdlVwMtx, m); }

Vec dynaFunc(Vec vecTarget, Vec vecSource, f32 param) {
  // The parameter is not clamped: a value outside 0 to 1 runs past the end points.
  const auto mix = [=](f32 target, f32 source) { return source * param + target * (1 - param); };
  return {mix(vecTarget.x, vecSource.x), mix(vecTarget.y, vecSource.y),
          mix(vecTarget.z, vecSource.z)};
}

void restoreColorChannel() {
  GXSetNumChans(0);
  for (const GXChannelID channel : {GX_COLOR0A0, GX_COLOR1A1}) {
    // With lighting off, the channel's output is its material, here the colour sent with each
    // vertex.
    GXSetChanCtrl(channel, FALSE, GX_SRC_REG, GX_SRC_VTX, GX_LIGHT_NULL, GX_DF_NONE, GX_AF_NONE);
    GXSetChanAmbient(channel, {0, 0, 0, 0});
    GXSetChanMaterial(channel, {255, 255, 255, 255});
  }
  for (GXTevStageID stage = 0; stage < kCombinerStages; ++stage) {
    GXSetTevKonstSel(stage, GX_TEV_KCSEL_1_4, GX_TEV_KASEL_1);
    GXSetTevSwap(stage, GX_TEV_SWAP0, GX_TEV_SWAP0);
  }
  GXSetTevSwapTable(GX_TEV_SWAP0, GX_RED, GX_GREEN, GX_BLUE, GX_ALPHA);
  // Each of these three spreads one colour component over red, green and blue: (10, 20, 30) comes
  // out of GX_TEV_SWAP2 as (20, 20, 20).
  GXSetTevSwapTable(GX_TEV_SWAP1, GX_RED, GX_RED, GX_RED, GX_ALPHA);
  GXSetTevSwapTable(GX_TEV_SWAP2, GX_GREEN, GX_GREEN, GX_GREEN, GX_ALPHA);
  GXSetTevSwapTable(GX_TEV_SWAP3, GX_BLUE, GX_BLUE, GX_BLUE, GX_ALPHA);
}

void drawQuad(Vec pos, f32 width, f32 height, u32 color) {
  setSingleStage(GX_PASSCLR, GX_TEXMAP_NULL, GX_COLOR0A0);
  setVertexFormat({kFloatPosition, kVertexColor});
  sendQuad({pos, width, height}, kFloatPosition, [=](Corner) { GXColorRGBA8(color); });
}

void drawTexRect(Vec topLeft, f32 w, f32 h, const GXTexObj* texObj, GXTevMode texMode,
                 u32 blendColor) {
  setSingleStage(texMode, GX_TEXMAP1, GX_COLOR0A0);
  setVertexFormat({kFloatPosition, kVertexColor, kFloatTexCoord});
  GXLoadTexObj(texObj, GX_TEXMAP1);
  sendQuad({topLeft, w, h}, kFloatPosition, [=](Corner corner) {
    GXColorRGBA8(blendColor);
    sendWholeImage(corner);
  });
}

void drawTextureRectangle(Vec topLeft, f32 w, f32 h, const char* path, GXTexObj* texObj,
                          TEXPalette** palette) {
  setSingleStage(GX_REPLACE, GX_TEXMAP1, GX_COLOR_NULL);
  setVertexFormat({kFloatPosition, kFloatTexCoord});
  TEXGetPalette(palette, path);
  TEXGetGXTexObjFromPalette(*palette, texObj, 0);
  GXLoadTexObj(texObj, GX_TEXMAP1);
  sendQuad({topLeft, w, h}, kFloatPosition, sendWholeImage);
}

void MyCardUtilDrawIcon(int x, int y, int z, int size, const void* image, const void* tlut,
                        u16 width, u16 height, int format) {
  GXTexObj texObj;
  if (format == CARD_STAT_ICON_RGB5A3) {
    GXInitTexObj(&texObj, image, width, height, GX_TF_RGB5A3, GX_CLAMP, GX_CLAMP);
  } else if (format == CARD_STAT_ICON_C8) {
    GXInitTexObj(&texObj, image, width, height, GX_TF_C8, GX_CLAMP, GX_CLAMP);
    GXSetTexObjTlut(&texObj, tlut, GX_TL_RGB5A3, kIconPaletteEntries);
  } else {
    return;
  }
  GXLoadTexObj(&texObj, GX_TEXMAP0);

  // The corners are sent as whole texels, so the matrix divides them by the image size: 96 on a
  // width of 96 becomes 1.
  loadTextureScale(1 / f32(width), 1 / f32(height));
  setSingleStage(GX_REPLACE, GX_TEXMAP0, GX_COLOR_NULL, GX_TEXMTX0);
  setVertexFormat({kWholePosition, kWholeTexCoord});
  // Multiplying first keeps the proportion: a 96 by 32 image at size 100 gives 3200 / 96 = 33,
  // while 32 / 96 would already be 0. The width must not be 0.
  const int drawnHeight = height * size / width;
  sendQuad({{f32(x), f32(y), f32(z)}, f32(size), f32(drawnHeight)}, kWholePosition,
           [=](Corner corner) {
             GXTexCoordS16(toS16(corner.across * f32(width)), toS16(corner.down * f32(height)));
           });
}

void loadTextureFile(TEXPalette** pal, const char* path, u32 imageCount) {
  TEXGetPalette(pal, path);
  for (u32 i = 0; i < imageCount; ++i) {
    if (!TEXHasImage(*pal, i))
      OS_PANIC("%s: needs %u images and lacks image %u", path, imageCount, i);
  }
}

// entry() must come first, because a slot that already has a file, or a read that cannot start,
// takes the newest ring entry back out.
void loadTextureAsync(const char* path, TEXPalette** pal, DVDCallback cb, DVDFileInfo* dinfo) {
  myTEXGetPaletteAsync(pal, path, cb, dinfo);
}
