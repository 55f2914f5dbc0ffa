// The colour combiner: up to four stages that work out each pixel's colour.
#pragma once

#include <array>
#include <compare>
#include <string>

#include "vandix/machine/graphics_codes.h"

namespace vandix {

inline constexpr int kTextureMapCount = 2;
inline constexpr int kTexCoordCount = 2;
inline constexpr int kConstantCount = 4;

// Computes (d ± mix(a, b, c)) × scale.
struct CombinerLane {
  Operand a = Operand::Zero, b = Operand::Zero, c = Operand::Zero, d = Operand::Raster;
  bool subtract = false;
  uint8_t scale = 1;
  bool clamp = true;

  auto operator<=>(const CombinerLane&) const = default;
};

struct CombinerStage {
  static constexpr int8_t kNone = -1;

  CombinerLane color, alpha;
  Constant colorConstant = Constant::Quarter, alphaConstant = Constant::One;
  int8_t texCoord = kNone, textureMap = kNone;
  bool rasterized = true;  // whether the lit vertex colour reaches this stage
  uint8_t rasterSwap = 0, textureSwap = 0;

  auto operator<=>(const CombinerStage&) const = default;
};

struct Combiner {
  using Swap = std::array<Component, 4>;
  using enum Component;

  std::array<CombinerStage, 4> stages;
  uint8_t stageCount = 1;
  std::array<Swap, 4> swaps = {{{Red, Green, Blue, Alpha},
                                {Red, Red, Red, Alpha},
                                {Green, Green, Green, Alpha},
                                {Blue, Blue, Blue, Alpha}}};

  auto operator<=>(const Combiner&) const = default;

  bool samples(int textureMap) const;

  // Whether a vertex alpha of 0 is sure to give an alpha of 0.
  bool followsVertexAlpha() const;

  // GLSL statements that leave the result in `previous`. They read `raster`, `st` (both texture
  // coordinates), `maps[]`, `constants[]` and `register0`.
  std::string shaderStatements() const;
};

}  // namespace vandix
