#include "vandix/machine/geometry.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <glm/vector_relational.hpp>

namespace vandix {
namespace {

constexpr glm::dvec2 kHalfScreen{kScreenWidth / 2.0, kScreenHeight / 2.0};

// The host only clips by z. Pulling it in a little keeps what lies exactly on a clip plane.
constexpr double kClipMargin = 1.0 - 1.0 / (1 << 20);

struct Corner {
  glm::dvec4 clip;
  glm::vec4 color;
  glm::vec4 st;
};

glm::vec4 channelColor(const Geometry& state, const Vertex& vertex, glm::vec3 inCamera) {
  if (!state.channelOn) return glm::vec4(0);
  const glm::vec3 normal = state.normalMatrix * glm::vec4(vertex.normal, 0);
  const float diffuse =
      std::fmax(glm::dot(normal, glm::normalize(state.lightPosition - inCamera)), 0.0f);
  const glm::vec4 light = glm::min(state.ambient + state.lightColor * diffuse, 1.0f);
  const auto shade = [&](const ChannelControl& control) {
    const glm::vec4 base = control.materialFromVertex ? vertex.color : state.material;
    return control.lit ? base * light : base;
  };
  return {glm::vec3(shade(state.colorControl)), shade(state.alphaControl).a};
}

glm::vec2 texCoord(const Geometry& state, const Vertex& vertex, int index) {
  if (index >= state.texCoordCount) return glm::vec2(0);
  if (!state.throughTextureMatrix.at(index)) return vertex.st;
  return state.textureMatrix * glm::vec4(vertex.st, 0, 1);
}

Corner transform(const Geometry& state, const Vertex& vertex) {
  const glm::dvec4 inCamera = state.modelView * glm::dvec4(vertex.position, 1);
  return {state.projection * inCamera,
          channelColor(state, vertex, inCamera),
          {texCoord(state, vertex, 0), texCoord(state, vertex, 1)}};
}

// Depth that is interpolated from the corners differs in its last bits from one triangle to the
// next, so two quads in one plane flicker through each other. The plane's equation, solved in
// double precision and then rounded, is the same for both, and so is every pixel's depth.
glm::vec3 depthPlane(const glm::dvec4& a, const glm::dvec4& b, const glm::dvec4& c) {
  const glm::dmat3 corners({a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.w, b.w, c.w});
  const glm::dvec3 plane = glm::inverse(corners) * glm::dvec3(a.z, b.z, c.z);
  return glm::dvec3(glm::dvec2(plane) / kHalfScreen, plane.z - plane.x - plane.y + 1) / 2.0;
}

template <class Vector>
bool finite(const Vector& vector) {
  return std::isfinite(glm::dot(vector, vector));
}

void addTriangle(const Corner& a, const Corner& b, const Corner& c,
                 std::vector<ScreenVertex>& out) {
  const glm::vec3 plane = depthPlane(a.clip, b.clip, c.clip);
  const auto onScreen = [&](const Corner& corner) {
    return ScreenVertex{corner.clip * glm::dvec4(1, 1, kClipMargin, 1), corner.color, corner.st,
                        plane};
  };
  const std::array triangle{onScreen(a), onScreen(b), onScreen(c)};
  for (const ScreenVertex& vertex : triangle) {
    if (!finite(vertex.clip) || !finite(plane)) return;
  }
  out.insert(out.end(), triangle.begin(), triangle.end());
}

void addQuad(const std::array<Corner, 4>& quad, std::vector<ScreenVertex>& out) {
  addTriangle(quad[0], quad[1], quad[2], out);
  addTriangle(quad[0], quad[2], quad[3], out);
}

// OpenGL ES promises lines of one pixel only, so a line is a quad.
std::array<Corner, 4> widen(const Corner& from, const Corner& to, double width) {
  const glm::dvec2 along = glm::normalize(
      (glm::dvec2(to.clip) / to.clip.w - glm::dvec2(from.clip) / from.clip.w) * kHalfScreen);
  const glm::dvec4 side(glm::dvec2(-along.y, along.x) * (width / 2) / kHalfScreen, 0, 0);
  const auto shifted = [&](Corner corner, double sign) {
    corner.clip += side * sign * corner.clip.w;
    return corner;
  };
  return {shifted(from, 1), shifted(to, 1), shifted(to, -1), shifted(from, -1)};
}

}  // namespace

void Geometry::assemble(Primitive primitive, std::span<const Vertex> vertices,
                        std::vector<ScreenVertex>& triangles) const {
  const size_t step = primitive == Primitive::Quads ? 4 : 2;
  for (; vertices.size() >= step; vertices = vertices.subspan(step)) {
    const auto corner = [&](int i) { return transform(*this, vertices[i]); };
    addQuad(primitive == Primitive::Quads ? std::array{corner(0), corner(1), corner(2), corner(3)}
                                          : widen(corner(0), corner(1), lineWidth),
            triangles);
  }
}

}  // namespace vandix
