// The tiled layouts in which the console keeps its textures.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "vandix/machine/graphics_codes.h"

namespace vandix {

inline constexpr int kTileHeight = 4;

constexpr int texelBytes(TextureFormat format) {
  if (format == TextureFormat::I8 || format == TextureFormat::C8) return 1;
  return format == TextureFormat::RGBA8 ? 4 : 2;
}

constexpr int tileWidth(TextureFormat format) { return texelBytes(format) == 1 ? 8 : 4; }

// With the padding to whole tiles.
size_t textureBytes(int width, int height, TextureFormat format);

// Where the texel at (x, y) lies, in bytes from the first.
constexpr size_t texelOffset(int x, int y, int width, TextureFormat format) {
  const int across = tileWidth(format);
  const size_t tile = size_t(y / kTileHeight) * ((width + across - 1) / across) + x / across;
  return ((tile * kTileHeight + y % kTileHeight) * across + x % across) * texelBytes(format);
}

// An image row by row. One channel is intensity; two are alpha and intensity; four are RGBA.
struct PlainImage {
  std::vector<uint8_t> bytes;
  int channels = 0;
  int rowTexels = 0;  // the width, padded to whole tiles
};

// Reuses the image's storage.
void untile(const Texture& texture, PlainImage& image);

}  // namespace vandix
