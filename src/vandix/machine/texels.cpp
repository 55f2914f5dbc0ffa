/*
 * Turns tiled textures into images stored row by row. untile() picks a path by format: I8, IA8 and
 * RGBA8 texels are copied as they are, while the 16-bit colours and palette indices become a Color
 * each. Both paths share forEachTileRow(), which sizes the image and pairs each tile row with its
 * place in it.
 */
#include "vandix/machine/texels.h"

#include <array>
#include <cstring>

#include "vandix/machine/big_endian.h"

namespace vandix {
namespace {

// Rounds up to a multiple: 5 padded to 4 is 8, and 8 stays 8.
int padded(int size, int multiple) { return (size + multiple - 1) / multiple * multiple; }

// The `Bits` bits of `word` from `shift` up, stretched to the range of a byte.
template <int Bits>
uint8_t field(uint16_t word, int shift) {
  constexpr int kLargest = (1 << Bits) - 1;
  // Adding half the divisor rounds to the nearest value: 16 of 31 gives (4080 + 15) / 31 = 132.
  // Zero stays 0 and the largest value becomes 255.
  return static_cast<uint8_t>(((word >> shift & kLargest) * 255 + kLargest / 2) / kLargest);
}

// Alpha is the first byte, intensity the second.
Color fromIa8(const uint8_t* texel) { return {texel[1], texel[1], texel[1], texel[0]}; }

Color fromRgb565(const uint8_t* texel) {
  const uint16_t word = bigEndian16(texel);
  return {field<5>(word, 11), field<6>(word, 5), field<5>(word, 0), 255};
}

Color fromRgb5a3(const uint8_t* texel) {
  const uint16_t word = bigEndian16(texel);
  // The top bit chooses the layout: set, it means opaque with five bits a channel; clear, three
  // bits of alpha above four bits a channel. So 0x7FFF is opaque white too, by way of alpha 7 of
  // 7.
  if (word & 0x8000) return {field<5>(word, 10), field<5>(word, 5), field<5>(word, 0), 255};
  return {field<4>(word, 8), field<4>(word, 4), field<4>(word, 0), field<3>(word, 12)};
}

// An index beyond the palette is transparent.
std::array<Color, 256> readPalette(const Texture& texture) {
  // Indexed by the palette format, so the order must follow that enumeration.
  constexpr Color (*kReaders[])(const uint8_t*) = {fromIa8, fromRgb565, fromRgb5a3};
  std::array<Color, 256> colors{};
  for (size_t i = 0; i < colors.size() && i < texture.paletteEntries; ++i) {
    colors[i] = kReaders[static_cast<int>(texture.paletteFormat)](texture.palette + 2 * i);
  }
  return colors;
}

// Calls `convertRow(from, to)` for each row of each tile.
template <TextureFormat Format, class ConvertRow>
void forEachTileRow(const Texture& texture, int channels, PlainImage& image,
                    ConvertRow convertRow) {
  constexpr size_t kAcross = tileWidth(Format);
  image.channels = channels;
  image.rowTexels = padded(texture.width, kAcross);
  const size_t pitch = size_t(image.rowTexels) * channels;
  // The image holds whole tiles. For 5×5 texels of RGBA8 a row is 8 texels or 32 bytes, and 8 rows
  // make 256 bytes: two bands of two tiles.
  image.bytes.resize(pitch * padded(texture.height, kTileHeight));

  const uint8_t* from = texture.texels;
  uint8_t* const end = image.bytes.data() + image.bytes.size();
  for (uint8_t* band = image.bytes.data(); band != end; band += pitch * kTileHeight) {
    for (size_t column = 0; column < pitch; column += kAcross * channels) {
      // The source is read straight through, since its tiles lie one after another; only the
      // target jumps, by a pitch for each row and by a tile's width for each column.
      for (size_t row = 0; row < kTileHeight; ++row, from += kAcross * texelBytes(Format)) {
        convertRow(from, band + row * pitch + column);
      }
    }
  }
}

template <TextureFormat Format>
void copyTexels(const Texture& texture, PlainImage& image) {
  // The texel size doubles as the channel count, which holds only for formats with one byte a
  // channel.
  forEachTileRow<Format>(texture, texelBytes(Format), image, [](const uint8_t* from, uint8_t* to) {
    std::memcpy(to, from, size_t{tileWidth(Format)} * texelBytes(Format));
  });
}

template <TextureFormat Format, class Convert>
void convertTexels(const Texture& texture, PlainImage& image, Convert convert) {
  forEachTileRow<Format>(texture, sizeof(Color), image, [&](const uint8_t* from, uint8_t* to) {
    for (size_t i = 0; i < tileWidth(Format); ++i) {
      const Color color = convert(from + i * texelBytes(Format));
      std::memcpy(to + i * sizeof color, &color, sizeof color);
    }
  });
}

}  // namespace

// Padding applies to both sides: 5×5 texels of C8 take 8 × 8 = 64 bytes.
size_t textureBytes(int width, int height, TextureFormat format) {
  return size_t(padded(width, tileWidth(format))) * padded(height, kTileHeight) *
         texelBytes(format);
}

void untile(const Texture& texture, PlainImage& image) {
  using enum TextureFormat;
  switch (texture.format) {
    case I8: return copyTexels<I8>(texture, image);
    case IA8: return copyTexels<IA8>(texture, image);
    case RGBA8: return copyTexels<RGBA8>(texture, image);
    case RGB565: return convertTexels<RGB565>(texture, image, fromRgb565);
    case RGB5A3: return convertTexels<RGB5A3>(texture, image, fromRgb5a3);
    case C8:
      return convertTexels<C8>(
          texture, image,
          [palette = readPalette(texture)](const uint8_t* index) { return palette[*index]; });
  }
}

}  // namespace vandix
