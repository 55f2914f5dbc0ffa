#include "vandix/machine/rom_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <memory>

#include "vandix/machine/texels.h"

// The typeface is part of the executable, as the ROM is part of the console.
asm(".pushsection .rodata\n"
    "romTypeface:\n"
    ".incbin \"" ROM_TYPEFACE
    "\"\n"
    "romTypefaceEnd:\n"
    ".popsection");
extern "C" __attribute__((visibility("hidden"))) const FT_Byte romTypeface[], romTypefaceEnd[];

namespace vandix::rom_font {
namespace {

// The largest size at which accented capitals and descenders both stay inside the cell.
constexpr int kPixelsPerEm = 20;
constexpr int kBaseline = 19;

// Cells lie apart, so that filtering never picks up a neighbour.
constexpr int kColumns = 16;
constexpr int kCellPitch = kSheetSize / kColumns;
constexpr int kCellMargin = (kCellPitch - kCellSize) / 2;

bool isPrintable(int code) { return (code >= 0x20 && code < 0x7F) || code >= 0xA0; }

// Returns the advance, widened where the ink would stick out of it.
int drawGlyph(const FT_GlyphSlotRec& slot, const Glyph& cell, std::span<uint8_t> sheet) {
  const int inkWidth = static_cast<int>(slot.bitmap.width);
  const int left = std::max(slot.bitmap_left, 0);
  const int top = kBaseline - slot.bitmap_top;
  const int bottom = std::min(top + static_cast<int>(slot.bitmap.rows), kCellSize);
  for (int y = std::max(top, 0); y < bottom; ++y) {
    for (int x = left; x < std::min(left + inkWidth, kCellSize); ++x) {
      sheet[texelOffset(cell.x + x, cell.y + y, kSheetSize, kSheetFormat)] =
          slot.bitmap.buffer[(y - top) * slot.bitmap.pitch + x - left];
    }
  }
  return std::min(std::max(static_cast<int>(slot.advance.x / 64), left + inkWidth), kCellSize);
}

}  // namespace

bool load(std::span<uint8_t> sheet, Glyphs& glyphs) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library)) return false;
  const std::unique_ptr<FT_LibraryRec_, FT_Error (*)(FT_Library)> owner(library, FT_Done_FreeType);
  FT_Face face = nullptr;
  if (FT_New_Memory_Face(library, romTypeface, romTypefaceEnd - romTypeface, 0, &face) ||
      FT_Set_Pixel_Sizes(face, 0, kPixelsPerEm)) {
    return false;
  }

  for (size_t i = 0; i < sheet.size(); ++i) sheet[i] = i % 2 ? 255 : 0;
  for (int code = 0; Glyph & glyph : glyphs) {
    if (FT_Load_Char(face, isPrintable(code) ? code : ' ', FT_LOAD_RENDER)) return false;
    glyph.x = code % kColumns * kCellPitch + kCellMargin;
    glyph.y = code / kColumns * kCellPitch + kCellMargin;
    glyph.width = drawGlyph(*face->glyph, glyph, sheet);
    ++code;
  }
  return true;
}

}  // namespace vandix::rom_font
