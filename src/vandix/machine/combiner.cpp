/*
 * Writes the combiner's settings out as GLSL text. Each active stage becomes four assignments, for
 * texel, lit, constant and previous, and the last of them carries the result into the next stage.
 * The small helpers return fragments of expressions that shaderStatements joins.
 */
#include "vandix/machine/combiner.h"

#include <algorithm>
#include <span>
#include <sstream>

namespace vandix {
namespace {

// In the order of their enumerations.
constexpr const char* kOperands[] = {"vec4(0)",       "vec4(1)",   "previous",
                                     "previous.aaaa", "register0", "texel",
                                     "texel.aaaa",    "lit",       "constant"};
constexpr const char* kConstants[] = {"constants[0]", "constants[1]", "constants[2]",
                                      "constants[3]", "vec4(0.25)",   "vec4(1)"};

const char* name(Operand operand) { return kOperands[static_cast<int>(operand)]; }
const char* name(Constant constant) { return kConstants[static_cast<int>(constant)]; }

// The swap {Red, Red, Red, Alpha} becomes ".rrra".
std::string swizzle(const Combiner::Swap& swap) {
  std::string letters = ".";
  for (const Component component : swap) letters += "rgba"[static_cast<int>(component)];
  return letters;
}

// A default lane becomes "(clamp((lit + mix(vec4(0), vec4(0), vec4(0))) * 1.0, 0.0, 1.0))". The
// outer brackets let the caller append ".rgb" or ".a" to the whole. The scale is widened to int
// because a uint8_t would print as a character.
std::string expression(const CombinerLane& lane) {
  std::ostringstream out;
  out << (lane.clamp ? "clamp(" : "") << "(" << name(lane.d) << (lane.subtract ? " - " : " + ")
      << "mix(" << name(lane.a) << ", " << name(lane.b) << ", " << name(lane.c) << ")) * "
      << int{lane.scale} << ".0" << (lane.clamp ? ", 0.0, 1.0)" : "");
  return "(" + out.str() + ")";
}

std::string texel(const CombinerStage& stage) {
  if (stage.textureMap == CombinerStage::kNone) return "vec4(0)";
  return "texture(maps[" + std::to_string(stage.textureMap) + "], " +
         (stage.texCoord == 1 ? "st.zw)" : "st.xy)");
}

}  // namespace

// Stages beyond the count may hold old settings and are left out.
bool Combiner::samples(int textureMap) const {
  return std::ranges::any_of(std::span(stages).first(stageCount), [&](const CombinerStage& stage) {
    return stage.textureMap == textureMap;
  });
}

// Looks at the last stage alone, which needs a count of at least 1. With c at 0 the mix yields a,
// so b may be anything; a and d are then 0 as well, and neither sign nor scale changes that. The
// swap must pass alpha through, or the raster's fourth component would be a colour.
bool Combiner::followsVertexAlpha() const {
  const CombinerStage& last = stages.at(stageCount - 1);
  const auto isZero = [](Operand input) {
    return input == Operand::Zero || input == Operand::Raster;
  };
  return swaps.at(last.rasterSwap)[3] == Alpha && isZero(last.alpha.a) && isZero(last.alpha.c) &&
         isZero(last.alpha.d);
}

std::string Combiner::shaderStatements() const {
  std::ostringstream out;
  out << "vec4 previous = vec4(0), texel, lit, constant;\n";
  for (const CombinerStage& stage : std::span(stages).first(stageCount)) {
    out << "texel = " << texel(stage) << swizzle(swaps.at(stage.textureSwap)) << ";\n"
        << "lit = " << (stage.rasterized ? "raster" : "vec4(0)")
        << swizzle(swaps.at(stage.rasterSwap)) << ";\n"
        << "constant = vec4(" << name(stage.colorConstant) << ".rgb, " << name(stage.alphaConstant)
        << ".a);\n"
        << "previous = vec4(" << expression(stage.color) << ".rgb, " << expression(stage.alpha)
        << ".a);\n";
  }
  return out.str();
}

}  // namespace vandix
