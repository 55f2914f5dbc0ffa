// The first half of the graphics processor: from the program's vertices to triangles on the screen.
#pragma once

#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <span>
#include <vector>

#include "vandix/machine/combiner.h"

namespace vandix {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

struct Vertex {
  glm::vec3 position{0};
  glm::vec3 normal{0};
  glm::vec4 color{1};
  glm::vec2 st{0};
};

struct ScreenVertex {
  glm::vec4 clip;
  glm::vec4 color;
  glm::vec4 st;          // both texture coordinates
  glm::vec3 depthPlane;  // depth = dot(depthPlane, (pixel x, pixel y, 1)); the same in a triangle
};

// How the colour, or the alpha, of a vertex comes about.
struct ChannelControl {
  bool lit = false;
  bool materialFromVertex = true;
};

struct Geometry {
  glm::dmat4 projection{1};
  glm::dmat4 modelView{1};
  glm::mat4 normalMatrix{1};
  glm::mat4 textureMatrix{1};

  int texCoordCount = 0;
  std::array<bool, kTexCoordCount> throughTextureMatrix{};

  bool channelOn = false;
  ChannelControl colorControl, alphaControl;
  glm::vec4 ambient{0}, material{1};
  glm::vec3 lightPosition{0};  // in camera space
  glm::vec4 lightColor{0};

  float lineWidth = 1;  // pixels

  // Appends the triangles of the primitives. Those that have no area, or are not finite, give none.
  void assemble(Primitive primitive, std::span<const Vertex> vertices,
                std::vector<ScreenVertex>& triangles) const;
};

}  // namespace vandix
