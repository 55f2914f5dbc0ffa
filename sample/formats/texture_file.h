// Texture files (.tpl) and banners (.bnr).
#pragma once

#include <vector>

#include "formats/bytes.h"
#include "formats/picture.h"

namespace formats {

// Intensity is taken from red. A C8 picture has at most 256 colours.
struct TextureImage {
  Picture picture;
  vandix::TextureFormat format = vandix::TextureFormat::RGBA8;
  vandix::Filter filter = vandix::Filter::Linear;
  vandix::Wrap wrap = vandix::Wrap::Clamp;
  vandix::PaletteFormat paletteFormat = vandix::PaletteFormat::RGB5A3;
};

// The file header, the descriptors, each image's headers, and then the texels and palettes.
Bytes textureFile(const std::vector<TextureImage>& images);

// Of a picture of 96 × 32.
Bytes banner(const Picture& picture);

}  // namespace formats
