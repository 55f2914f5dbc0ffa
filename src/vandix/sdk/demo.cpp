/*
 * Lays out and draws text in the ROM font. layOut() walks the string and passes each glyph to a
 * visitor: measuring ignores the glyphs and takes the width, drawing turns each into a textured
 * quad. The font, size and spacing are shared state, so DEMOInitROMFont() must come before any
 * measuring or drawing, and DEMOInitCaption() must set up the pipeline before DEMORFPuts().
 */
#include "vandix/sdk/demo.h"

#include <algorithm>
#include <string_view>

#include "vandix/sdk/gx.h"
#include "vandix/sdk/pad.h"

namespace {

// Text is laid out in sixteenths of a pixel.
constexpr int kSubpixels = 16;

OSFontHeader* s_font = nullptr;
int s_size = 0;
int s_spacing = 0;

struct Glyph {
  void* sheet;
  s32 sheetX, sheetY, texels;
  int line;
  int left, width;  // sixteenths
};

// Returns the width of the widest line, in sixteenths.
template <class Visit>
int layOut(const char* text, Visit visit) {
  Glyph glyph{};
  int widest = 0;
  while (*text) {
    if (*text == '\n') {
      ++text;
      ++glyph.line;
      glyph.left = 0;
      continue;
    }
    // Returns the text after the character it read, which is what moves the loop on.
    text = OSGetFontTexture(text, &glyph.sheet, &glyph.sheetX, &glyph.sheetY, &glyph.texels);
    // Scales sheet texels to the chosen size. At size 12 with cells 24 wide, 15 texels give 12 ×
    // 16 × 15 / 24 = 120 sixteenths, or 7.5 pixels.
    glyph.width = s_size * kSubpixels * glyph.texels / s_font->cellWidth;
    visit(glyph);
    glyph.left += glyph.width + s_spacing * kSubpixels;
    // The spacing after the last glyph is included, so a negative spacing makes a line narrower
    // than its last quad reaches.
    widest = std::max(widest, glyph.left);
  }
  return widest;
}

// The size is the width of a cell; the height follows from the cell's proportions.
int lineHeight() { return s_size * s_font->cellHeight / s_font->cellWidth; }

void drawGlyph(const Glyph& glyph, Vec origin) {
  GXTexObj sheet;
  GXInitTexObj(&sheet, glyph.sheet, s_font->sheetWidth, s_font->sheetHeight,
               GXTexFmt(s_font->sheetFormat), GX_CLAMP, GX_CLAMP);
  GXLoadTexObj(&sheet, GX_TEXMAP0);

  GXBegin(GX_QUADS, GX_VTXFMT0, 4);
  // The corners go round the quad from the top left; each flag adds the glyph's full width or
  // height to both position and texture coordinate.
  for (const auto& [right, below] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
    GXPositionF32(origin.x + f32(glyph.left + right * glyph.width) / kSubpixels,
                  origin.y + f32((glyph.line + below) * lineHeight()), origin.z);
    GXTexCoordF32(f32(glyph.sheetX + right * glyph.texels) / f32(s_font->sheetWidth),
                  f32(glyph.sheetY + below * s_font->cellHeight) / f32(s_font->sheetHeight));
  }
  GXEnd();
}

}  // namespace

void DEMOPadInit() { PADInit(); }

OSFontHeader* DEMOInitROMFont() {
  void* block = OSAllocFromHeap(__OSCurrHeap, OSGetFontSize());
  s_font = block ? OSLoadFont(block) : nullptr;
  if (!s_font) OS_PANIC("the ROM font cannot be loaded");
  DEMOSetROMFontSize(static_cast<s16>(s_font->cellWidth), -1);
  return s_font;
}

void DEMOInitCaption(s32, s32 width, s32 height) {
  if (DEMOGetRenderModeObj()->field_rendering) OS_PANIC("captions need whole frames");

  // Maps x from 0..width to -1..1 and y from 0..height to 1..-1, so y grows downwards. At width
  // 640, x = 320 lands on 0.
  const Mtx44 pixels = {{2 / f32(width), 0, 0, -1}, {0, -2 / f32(height), 0, 1}, {}, {0, 0, 0, 1}};
  GXSetProjection(pixels, GX_ORTHOGRAPHIC);
  Mtx identity;
  C_MTXIdentity(identity);
  GXLoadPosMtxImm(identity, GX_PNMTX0);

  // GX_ALWAYS lets text cover what is already drawn, whatever its depth.
  GXSetZMode(TRUE, GX_ALWAYS, TRUE);
  GXSetBlendMode(GX_BM_BLEND, GX_BL_SRCALPHA, GX_BL_INVSRCALPHA, GX_LO_CLEAR);
  GXSetNumTexGens(1);
  GXSetTexGen(GX_TEXCOORD0, GX_TG_MTX2x4, GX_TG_TEX0, GX_IDENTITY);
  GXSetNumTevStages(1);
  GXSetTevOrder(0, GX_TEXCOORD0, GX_TEXMAP0, GX_COLOR_NULL);
  GXSetTevMode(0, GX_REPLACE);
}

void DEMOSetROMFontSize(s16 size, s16 spacing) {
  s_size = size;
  s_spacing = spacing;
}

int DEMOGetRFTextWidth(const char* text) {
  // Rounds up to whole pixels: 104 sixteenths are 6.5 pixels and give 7.
  return (layOut(text, [](const Glyph&) {}) + kSubpixels - 1) / kSubpixels;
}

int DEMOGetRFTextHeight(const char* text) {
  // An empty string counts as one line, and a newline at the end adds another.
  return static_cast<int>(1 + std::ranges::count(std::string_view(text), '\n')) * lineHeight();
}

void DEMORFPuts(s16 x, s16 y, s16 z, const char* text) {
  // The vertex layout must match what drawGlyph() sends: a position, then a texture coordinate.
  GXClearVtxDesc();
  GXAddVtxAttr(GX_VTXFMT0, GX_POS_XYZ, GX_F32);
  GXAddVtxAttr(GX_VTXFMT0, GX_TEX_ST, GX_F32);
  layOut(text, [&](const Glyph& glyph) { drawGlyph(glyph, {f32(x), f32(y), f32(z)}); });
}
