// The font in the console's ROM: Latin-1, on one sheet of 24×24 cells.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "vandix/machine/graphics_codes.h"

namespace vandix::rom_font {

inline constexpr int kCellSize = 24;
inline constexpr int kSheetSize = 512;
inline constexpr TextureFormat kSheetFormat = TextureFormat::IA8;

struct Glyph {
  int x, y;   // the top-left texel of its cell
  int width;  // its advance
};

using Glyphs = std::array<Glyph, 256>;

// Draws the sheet, white on transparent. A code without a character is a blank.
[[nodiscard]] bool load(std::span<uint8_t> sheet, Glyphs& glyphs);

}  // namespace vandix::rom_font
