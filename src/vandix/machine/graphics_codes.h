// The values that the graphics processor's settings can take. The SDK gives them its own names.
#pragma once

#include <cstdint>

namespace vandix {

// These three are numbered as in texture files.
enum class TextureFormat : uint8_t { I8, IA8, RGB565, RGB5A3, RGBA8, C8 };
enum class PaletteFormat : uint8_t { IA8, RGB565, RGB5A3 };
enum class Wrap : uint8_t { Clamp, Repeat, Mirror };

enum class Filter : uint8_t { Nearest, Linear };
enum class Primitive : uint8_t { Quads, Lines };
enum class DepthTest : uint8_t { LessOrEqual, Always };
enum class BlendFactor : uint8_t { Zero, One, SourceAlpha, InverseSourceAlpha };
enum class Component : uint8_t { Red, Green, Blue, Alpha };

// What a combiner stage can take in. Its alpha lane takes the alpha of the same source.
enum class Operand : uint8_t {
  Zero,
  One,
  Previous,
  PreviousAlpha,
  Register0,
  Texture,
  TextureAlpha,
  Raster,
  Constant,
};

enum class Constant : uint8_t { K0, K1, K2, K3, Quarter, One };

struct Color {
  uint8_t r, g, b, a;
};

struct Texture {
  const uint8_t* texels = nullptr;
  uint16_t width = 0, height = 0;
  TextureFormat format = TextureFormat::I8;
  const uint8_t* palette = nullptr;  // for C8
  uint16_t paletteEntries = 0;
  PaletteFormat paletteFormat = PaletteFormat::IA8;

  bool operator==(const Texture&) const = default;
};

struct Sampling {
  Wrap wrapS = Wrap::Clamp, wrapT = Wrap::Clamp;
  Filter minify = Filter::Linear, magnify = Filter::Linear;

  bool operator==(const Sampling&) const = default;
};

}  // namespace vandix
