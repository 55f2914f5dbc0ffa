/*
 * Turns pictures into tiled texels and wraps them as texture files or banners. textureFile() works
 * in two passes: it first lays down the headers, with zeros where the data offsets belong, and
 * keeps each image's texels and palette in memory; then it appends those at aligned offsets and
 * fills in the zeros. The tiling is shared by the direct formats, the palette format and the
 * banner, which differ only in the function that turns a colour into a number.
 */
#include "formats/texture_file.h"

#include <map>
#include <stdexcept>

namespace formats {
namespace {

using vandix::PaletteFormat;
using vandix::TextureFormat;

constexpr uint32_t kVersion = 2142000;
constexpr size_t kFileHeaderBytes = 12;
constexpr size_t kDescriptorBytes = 8;
constexpr size_t kDataField = 8;  // in a texture header and in a palette header alike
constexpr size_t kDataAlignment = 32;
constexpr size_t kMostPaletteEntries = 256;

constexpr int kTileHeight = 4;

constexpr int kBannerWidth = 96, kBannerHeight = 32;
constexpr size_t kBannerImageOffset = 32;
// The 32 bytes before the image and 96 × 32 texels of two bytes make 6176; the other 320 stay
// zero.
constexpr size_t kBannerBytes = 6496;

// The nearest value of that many bits.
int narrowed(uint8_t value, int bits) { return (value * ((1 << bits) - 1) + 127) / 255; }

uint32_t i8(Color color) { return color.r; }

uint32_t ia8(Color color) { return color.a << 8 | color.r; }

uint32_t rgb565(Color color) {
  return narrowed(color.r, 5) << 11 | narrowed(color.g, 6) << 5 | narrowed(color.b, 5);
}

// The top bit tells two layouts apart: set, it means an opaque colour with 5 bits a channel;
// clear, 3 bits of alpha and 4 bits a channel. Rounding makes an alpha of 237 or more opaque: (237
// * 7 + 127) / 255 is 7, while 236 gives 6.
uint32_t rgb5a3(Color color) {
  constexpr int kOpaque = 7;
  const int alpha = narrowed(color.a, 3);
  if (alpha == kOpaque) {
    return 0x8000 | narrowed(color.r, 5) << 10 | narrowed(color.g, 5) << 5 | narrowed(color.b, 5);
  }
  return alpha << 12 | narrowed(color.r, 4) << 8 | narrowed(color.g, 4) << 4 | narrowed(color.b, 4);
}

uint32_t rgba8(Color color) {
  return uint32_t{color.r} << 24 | color.g << 16 | color.b << 8 | color.a;
}

struct Tiling {
  int tileWidth, texelBytes;
};

// In the order of TextureFormat. C8 has no texel without its palette.
constexpr Tiling kTilings[] = {{8, 1}, {4, 2}, {4, 2}, {4, 2}, {4, 4}, {8, 1}};
// There is no entry for C8, so its index would run past the end; dataOf() deals with that format
// before it looks here.
constexpr uint32_t (*kTexelOf[])(Color) = {i8, ia8, rgb565, rgb5a3, rgba8};

// In the order of PaletteFormat.
constexpr uint32_t (*kEntryOf[])(Color) = {ia8, rgb565, rgb5a3};

// Walks the tiles from left to right and top to bottom, and the texels of each tile row by row.
// Tiles are written whole: a 5 × 5 picture in RGB565 takes 2 × 2 tiles of 32 bytes, 128 in all.
template <class TexelOf>
Bytes tiled(const Picture& picture, TextureFormat format, TexelOf texelOf) {
  const auto [tileWidth, texelBytes] = kTilings[int(format)];
  Bytes bytes;
  for (int top = 0; top < picture.height; top += kTileHeight) {
    for (int left = 0; left < picture.width; left += tileWidth) {
      for (int i = 0; i < tileWidth * kTileHeight; ++i) {
        const int x = left + i % tileWidth, y = top + i / tileWidth;
        const bool padding = x >= picture.width || y >= picture.height;
        // Padding does not go through texelOf, so in a C8 picture it is index 0 and adds no colour
        // to the palette.
        const uint32_t texel = padding ? 0 : texelOf(picture.at(x, y));
        for (int byte = texelBytes - 1; byte >= 0; --byte) {
          bytes.push_back(uint8_t(texel >> 8 * byte));
        }
      }
    }
  }
  return bytes;
}

struct ImageData {
  Bytes texels, palette;
};

// A palette lists the colours in the order in which the tiles first use them.
ImageData dataOf(const TextureImage& image) {
  if (image.format != TextureFormat::C8) {
    return {tiled(image.picture, image.format, kTexelOf[int(image.format)]), {}};
  }
  ImageData data;
  // The key is the 16-bit entry, not the colour, so colours that become equal when narrowed share
  // one index and count once towards the limit.
  std::map<uint32_t, uint32_t> indices;
  data.texels = tiled(image.picture, image.format, [&](Color color) {
    const uint32_t entry = kEntryOf[int(image.paletteFormat)](color);
    // The size is read before the insertion, so a new entry's index is its position in the
    // palette: 0, then 1, and so on.
    const auto [found, isNew] = indices.try_emplace(entry, uint32_t(indices.size()));
    if (isNew) append16(data.palette, uint16_t(entry));
    return found->second;
  });
  // By now an index above 255 has lost its high byte in the texels, so the picture has to be
  // refused.
  if (indices.size() > kMostPaletteEntries) {
    throw std::runtime_error("a C8 picture has more than 256 colours");
  }
  return data;
}

Bytes textureHeader(const TextureImage& image) {
  Bytes header;
  append16(header, uint16_t(image.picture.height));
  append16(header, uint16_t(image.picture.width));
  append32(header, uint32_t(image.format));
  append32(header, 0);                       // the texels' offset, once it is known
  append32(header, uint32_t(image.wrap));    // across
  append32(header, uint32_t(image.wrap));    // down
  append32(header, uint32_t(image.filter));  // minifying
  append32(header, uint32_t(image.filter));  // magnifying
  append32(header, 0);                       // no bias
  append32(header, 0);                       // no mipmaps
  return header;
}

Bytes paletteHeader(PaletteFormat format, const Bytes& palette) {
  Bytes header;
  append16(header, uint16_t(palette.size() / sizeof(uint16_t)));
  append16(header, 0);
  append32(header, uint32_t(format));
  append32(header, 0);  // the entries' offset, once it is known
  return header;
}

// Appends `part` and notes in the word at `field` where it went.
size_t place(Bytes& file, size_t field, const Bytes& part) {
  const size_t offset = file.size();
  put32(file, field, uint32_t(offset));
  append(file, part);
  return offset;
}

}  // namespace

Bytes textureFile(const std::vector<TextureImage>& images) {
  Bytes file;
  append32(file, kVersion);
  append32(file, uint32_t(images.size()));
  append32(file, kFileHeaderBytes);
  // The descriptors start as zeros, and the palette half of one stays zero unless its image is C8.
  file.resize(kFileHeaderBytes + images.size() * kDescriptorBytes);

  // Keyed by the header's offset, so the second pass appends the data in the order of the headers.
  // With one RGBA8 image the header lies at 20 and ends at 56; its texels go to 64, and that
  // number is written at 20 + 8 = 28.
  std::map<size_t, Bytes> dataByHeader;
  size_t descriptor = kFileHeaderBytes;
  for (const TextureImage& image : images) {
    const auto [texels, palette] = dataOf(image);
    dataByHeader[place(file, descriptor, textureHeader(image))] = texels;
    if (image.format == TextureFormat::C8) {
      const Bytes header = paletteHeader(image.paletteFormat, palette);
      dataByHeader[place(file, descriptor + sizeof(uint32_t), header)] = palette;
    }
    descriptor += kDescriptorBytes;
  }
  for (const auto& [header, data] : dataByHeader) {
    // Rounds up to a multiple of 32, and leaves a size that already is one unchanged.
    file.resize((file.size() + kDataAlignment - 1) / kDataAlignment * kDataAlignment);
    place(file, header + kDataField, data);
  }
  return file;
}

Bytes banner(const Picture& picture) {
  if (picture.width != kBannerWidth || picture.height != kBannerHeight) {
    throw std::runtime_error("a banner's picture is not 96x32");
  }
  Bytes file(kBannerImageOffset);
  append(file, tiled(picture, TextureFormat::RGB5A3, rgb5a3));
  file.resize(kBannerBytes);
  return file;
}

}  // namespace formats
