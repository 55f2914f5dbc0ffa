/*
 * Draws text glyph by glyph from the ROM font's sheets, each as a coloured box with the textured
 * glyph over it. Binding a character's sheet also yields its place and width in texels, which give
 * both the texture coordinates and the step to the next glyph. The font header is read for each
 * glyph, so initFont must come before any text.
 */
#include "parvista/display/font.h"

#include <algorithm>

#include "parvista/display/drawstate.h"
#include "vandix/sdk/demo.h"

namespace {

OSFontHeader* s_fontData_ptr;
GXTexObj s_fontTexture;

void loadSheet(void* image, GXTexMapID texMapID) {
  const OSFontHeader& font = *getOSFontHeader();
  GXInitTexObj(&s_fontTexture, image, font.sheetWidth, font.sheetHeight, GXTexFmt(font.sheetFormat),
               GX_CLAMP, GX_CLAMP);
  GXSetTexObjFilter(&s_fontTexture, GX_LINEAR, GX_LINEAR);
  GXLoadTexObj(&s_fontTexture, texMapID);
  GXSetNumTexGens(1);
}

// Binds the sheet of the character at `str`, and returns the position behind that character.
const char* getFontTexture(const char* str, s32* x, s32* y, s32* width) {
  void* image;
  str = OSGetFontTexture(str, &image, x, y, width);
  loadSheet(image, GX_TEXMAP0);
  return str;
}

void drawBox(const Rect& rect, u32 color) {
  setSingleStage(GX_PASSCLR, GX_TEXMAP0, GX_COLOR0A0, GX_TEXMTX0);
  setVertexFormat({kFloatPosition, kVertexColor});
  sendQuad(rect, kFloatPosition, [=](Corner) { GXColorRGBA8(color); });
}

void drawGlyph(const Rect& rect, u32 color, s32 tex_x, s32 tex_y, s32 tex_w) {
  const OSFontHeader& font = *getOSFontHeader();
  setSingleStage(GX_MODULATE, GX_TEXMAP0, GX_COLOR0A0, GX_TEXMTX0);
  setVertexFormat({kFloatPosition, kVertexColor, kFloatTexCoord});
  sendQuad(rect, kFloatPosition, [&](Corner corner) {
    GXColorRGBA8(color);
    // Texels become fractions of the sheet: a glyph at 48 that is 12 wide, on a sheet of 240,
    // spans 0.2 to 0.25.
    GXTexCoordF32((f32(tex_x) + corner.across * f32(tex_w)) / f32(font.sheetWidth),
                  (f32(tex_y) + corner.down * f32(font.cellHeight)) / f32(font.sheetHeight));
  });
}

}  // namespace

void initFont() { s_fontData_ptr = DEMOInitROMFont(); }
OSFontHeader* getOSFontHeader() { return s_fontData_ptr; }

f32 drawStringWithDetail(Vec pos, f32 size, f32 ratio, const char* str, u32 fntclr, u32 bgclr) {
  const f32 lineHeight = size / ratio;
  f32 xbias = 0, ybias = 0, max_xbias = 0;

  // MyCardUtilDrawIcon leaves its own scale in GX_TEXMTX0, which the glyphs' coordinates pass
  // through.
  loadTextureScale(1, 1);
  while (*str) {
    // Only the pair counts as a line break; a lone carriage return goes on to the font as a
    // character.
    if (str[0] == '\r' && str[1] == '\n') ++str;
    if (*str == '\n') {
      ++str;
      xbias = 0;
      ybias -= lineHeight;
      continue;
    }

    s32 tex_x, tex_y, tex_w;
    str = getFontTexture(str, &tex_x, &tex_y, &tex_w);
    // At size 14.4 and ratio 1, a glyph 12 texels wide advances 12 * 14.4 / 24 = 7.2 units. A
    // ratio of 2 would double that and halve the line height.
    const f32 advance = f32(tex_w) * (size * ratio) / kNativeFontSize;
    const Rect rect{{pos.x + xbias, pos.y + ybias, pos.z}, advance, lineHeight};
    // Both lie at the same depth, so the box must come first and the depth test must let equal
    // depths pass.
    drawBox(rect, bgclr);
    drawGlyph(rect, fntclr, tex_x, tex_y, tex_w);

    xbias += advance;
    max_xbias = std::max(max_xbias, xbias);
  }
  return max_xbias;
}

void drawColoredString(f32 x, f32 y, f32 z, const char* str, u32 fntclr, u32 bgclr) {
  drawStringWithDetail({x, y, z}, kNativeFontSize, 1, str, fntclr, bgclr);
}

f32 drawString(f32 x, f32 y, const char* str, f32 fontscale, u32 color) {
  return drawStringWithDetail({x, y, 1}, kNativeFontSize * fontscale, 1, str, color, kNoColor);
}
