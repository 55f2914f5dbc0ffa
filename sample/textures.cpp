/*
 * Stores a set of pictures in one texture file, all in the same texel format, which each public
 * function fixes. Only the RGB565 path alters pixels first, dithering them so that the few levels
 * do not show as bands.
 */
#include "textures.h"

#include "formats/texture_file.h"

namespace sample {
namespace {

using formats::Picture;
using vandix::TextureFormat;

// Moves `value` to one of the two nearest that `bits` can hold, by an ordered pattern.
uint8_t dither(uint8_t value, int bits, int x, int y) {
  constexpr int kPattern[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  const int top = (1 << bits) - 1;
  // With 5 bits, 100 scales to 12.16 levels, so 3 of the 16 pattern cells round up to 13 and the
  // rest down to 12. The offset stays below 255, so 0 and 255 keep their values.
  const int level = (value * top + kPattern[y % 4][x % 4] * 16 + 8) / 255;
  return level * 255 / top;
}

Picture ditheredTo565(Picture picture) {
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      formats::Color& pixel = picture.at(x, y);
      pixel = {dither(pixel.r, 5, x, y), dither(pixel.g, 6, x, y), dither(pixel.b, 5, x, y), 255};
    }
  }
  return picture;
}

formats::Bytes pack(const std::vector<Picture>& pictures, TextureFormat format) {
  std::vector<formats::TextureImage> images;
  images.reserve(pictures.size());
  for (const Picture& picture : pictures) {
    images.push_back({format == TextureFormat::RGB565 ? ditheredTo565(picture) : picture, format});
  }
  return formats::textureFile(images);
}

}  // namespace

formats::Bytes opaqueTextures(const std::vector<Picture>& pictures) {
  return pack(pictures, TextureFormat::RGB565);
}

formats::Bytes spriteTextures(const std::vector<Picture>& pictures) {
  return pack(pictures, TextureFormat::RGB5A3);
}

formats::Bytes fineTextures(const std::vector<Picture>& pictures) {
  return pack(pictures, TextureFormat::RGBA8);
}

}  // namespace sample
