// The second half of the graphics processor: from triangles to pixels, and the frame buffers that
// finished pictures are copied to. Needs a current OpenGL ES context for all its life.
#pragma once

#include <map>
#include <span>
#include <vector>

#include "vandix/host/png.h"
#include "vandix/machine/geometry.h"
#include "vandix/machine/texture_cache.h"

namespace vandix {

struct TextureMap {
  Texture texture;
  Sampling sampling;

  bool operator==(const TextureMap&) const = default;
};

// How a pixel meets the picture.
struct PixelOutput {
  BlendFactor source = BlendFactor::One, destination = BlendFactor::Zero;
  bool colorUpdate = true;
  DepthTest depthTest = DepthTest::LessOrEqual;
  bool depthUpdate = true;

  bool operator==(const PixelOutput&) const = default;
};

struct PixelState {
  Combiner combiner;
  std::array<glm::vec4, kConstantCount> constants{};
  glm::vec4 register0{0};
  std::array<TextureMap, kTextureMapCount> maps;
  PixelOutput output;

  bool operator==(const PixelState&) const = default;
};

class Rasterizer {
 public:
  Rasterizer();

  void draw(const PixelState& state, std::span<const ScreenVertex> triangles);

  // The picture goes to the frame buffer, and the next one starts from this colour and depth.
  void copyAndClear(const void* frameBuffer, glm::vec4 color, float depth);

  // Returns when everything is drawn.
  void finish();

  // Returns when all is drawn that came before the previous call, and gets the rest under way.
  void finishOneBehind();

  void memoryChanged(std::span<const uint8_t> memory);
  void memoryFreed(std::span<const uint8_t> memory);

  // Both show black for a frame buffer that nothing was ever copied to.
  void showInWindow(const void* frameBuffer, int windowWidth, int windowHeight);
  host::RgbImage read(const void* frameBuffer);

 private:
  struct Picture {
    explicit Picture(const GlRenderbuffer& depth);
    GlRenderbuffer color;
    GlFramebuffer frame;
  };

  // Lives as long as the context.
  struct Shader {
    explicit Shader(const std::string& combinerStatements);
    GLuint program;
    GLint constants, register0;
  };

  bool canJoinBatch(const PixelState& state, std::span<const ScreenVertex> triangles) const;
  void flush();
  void bindTarget();
  void apply(const PixelState& state);
  const Shader& shaderFor(const Combiner& combiner);
  bool bindForReading(const void* frameBuffer);

  GlRenderbuffer depth_;
  Picture target_;
  bool clearPending_ = true;
  glm::vec4 clearColor_{0};
  float clearDepth_ = 1;
  std::map<const void*, Picture> frameBuffers_;

  // Set-ups that differ only in what they do not use share a shader.
  std::map<std::string, Shader> shaders_;
  std::map<Combiner, const Shader*> shaderOfSetUp_;
  TextureCache textures_;

  PixelState batchState_;
  std::vector<ScreenVertex> batch_;
  GLsync underWay_ = nullptr;  // goes with the context
};

}  // namespace vandix
