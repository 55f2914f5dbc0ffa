/*
 * Sets up the texturing, blending and vertex layout that the quads share; a setter replaces the
 * GPU state that an earlier draw left.
 */
#include "parvista/display/drawstate.h"

#include <algorithm>

void setSingleStage(GXTevMode mode, GXTexMapID map, GXChannelID channel, GXTexMtx texMtx) {
  const bool textured = map != GX_TEXMAP_NULL;
  GXSetNumChans(channel == GX_COLOR_NULL ? 0 : 1);
  GXSetNumTexGens(textured ? 1 : 0);
  if (textured) GXSetTexGen(GX_TEXCOORD0, GX_TG_MTX2x4, GX_TG_TEX0, texMtx);

  GXSetNumTevStages(1);
  GXSetTevOrder(0, textured ? GX_TEXCOORD0 : GX_TEXCOORD_NULL, map, channel);
  GXSetTevMode(0, mode);
  setAlphaBlend();
}

void setAlphaBlend() {
  GXSetBlendMode(GX_BM_BLEND, GX_BL_SRCALPHA, GX_BL_INVSRCALPHA, GX_LO_CLEAR);
}

void setVertexFormat(std::initializer_list<VertexAttribute> attributes) {
  // Attributes left from an earlier draw would make the GPU expect more data per vertex than is
  // sent.
  GXClearVtxDesc();
  for (const auto& [attribute, type] : attributes) GXAddVtxAttr(GX_VTXFMT0, attribute, type);
}

void loadTextureScale(f32 s, f32 t) {
  Mtx scale;
  C_MTXScale(scale, s, t, 1);
  GXLoadTexMtxImm(scale, GX_TEXMTX0, GX_MTX2x4);
}

s16 toS16(double value) {
  // Clamping comes before the cast, as 40000 does not fit: it becomes 32767, while -3.7 becomes
  // -3.
  return static_cast<s16>(std::clamp<double>(value, INT16_MIN, INT16_MAX));
}
