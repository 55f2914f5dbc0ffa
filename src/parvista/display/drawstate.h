// The pieces from which every rectangle of the program is drawn.
#pragma once

#include <initializer_list>

#include "vandix/sdk/gx.h"

// Colours are 0xRRGGBBAA.
inline constexpr u32 kOpaqueWhite = 0xFFFFFFFF;
inline constexpr u32 kOpaqueBlack = 0x000000FF;
inline constexpr u32 kNoColor = 0;

// How far across and down a rectangle a corner lies, which is also its texture coordinate.
struct Corner {
  f32 across, down;
};

// Clockwise from the top left.
inline constexpr Corner kCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// In screen space: +y is up, so it covers x to x + w and y - h to y.
struct Rect {
  Vec topLeft;
  f32 w, h;
};

// One combiner stage, blended by its alpha. The map and the channel may each be the null one.
void setSingleStage(GXTevMode mode, GXTexMapID map, GXChannelID channel,
                    GXTexMtx texMtx = GX_IDENTITY);

void setAlphaBlend();

// Into GX_TEXMTX0.
void loadTextureScale(f32 s, f32 t);

struct VertexAttribute {
  GXAttr attribute;
  GXAttrType type;
};

inline constexpr VertexAttribute kFloatPosition{GX_POS_XYZ, GX_F32};
inline constexpr VertexAttribute kWholePosition{GX_POS_XYZ, GX_S16};
inline constexpr VertexAttribute kFloatNormal{GX_NRM_XYZ, GX_F32};
inline constexpr VertexAttribute kVertexColor{GX_CLR_RGBA, GX_RGBA8};
inline constexpr VertexAttribute kFloatTexCoord{GX_TEX_ST, GX_F32};
inline constexpr VertexAttribute kWholeTexCoord{GX_TEX_ST, GX_S16};

void setVertexFormat(std::initializer_list<VertexAttribute> attributes);

// Truncates toward zero. A layout may ask for any position, so the ends of the range catch the
// rest.
s16 toS16(double value);

// Sends one quad. Behind each corner's position, `sendRest(corner)` sends its other attributes.
template <class SendRest>
void sendQuad(const Rect& rect, VertexAttribute position, SendRest sendRest) {
  GXBegin(GX_QUADS, GX_VTXFMT0, 4);
  for (const Corner& corner : kCorners) {
    const f32 x = rect.topLeft.x + corner.across * rect.w;
    const f32 y = rect.topLeft.y - corner.down * rect.h;
    if (position.type == GX_S16) {
      GXPositionS16(toS16(x), toS16(y), toS16(rect.topLeft.z));
    } else {
      GXPositionF32(x, y, rect.topLeft.z);
    }
    sendRest(corner);
  }
  GXEnd();
}

// For sendQuad: stretches the whole image over the rectangle.
inline void sendWholeImage(Corner corner) { GXTexCoordF32(corner.across, corner.down); }
