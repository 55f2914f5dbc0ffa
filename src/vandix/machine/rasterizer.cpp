/*
 * Gathers triangles into a batch while their pixel state allows it, and draws each batch with
 * OpenGL ES into an offscreen picture. Calls to draw only fill the batch; flush binds the target,
 * applies the state and makes the draw call, so whatever ends a picture, waits for the graphics
 * processor or reports a change of memory flushes first. Finished pictures are swapped into a map
 * keyed by frame buffer address, where showInWindow and read find them.
 */
#include "vandix/machine/rasterizer.h"

#include <algorithm>
#include <sstream>

#include "vandix/machine/console.h"

namespace vandix {
namespace {

constexpr char kVertexShader[] = R"(#version 300 es
layout(location = 0) in vec4 vertexClip;
layout(location = 1) in vec4 vertexColor;
layout(location = 2) in vec4 vertexSt;
layout(location = 3) in vec3 vertexDepthPlane;
out vec4 raster, st;
flat out vec3 depthPlane;
void main() {
  gl_Position = vertexClip;
  raster = vertexColor;
  st = vertexSt;
  depthPlane = vertexDepthPlane;
})";

// The combiner's statements go between this head and the tail, inside main. They have to declare
// and set the variable previous, which the tail writes out.
constexpr char kFragmentShaderHead[] = R"(#version 300 es
precision highp float;
uniform highp sampler2D maps[2];
uniform vec4 constants[4], register0;
in vec4 raster, st;
flat in vec3 depthPlane;
out vec4 pixel;
void main() {
)";

constexpr char kFragmentShaderTail[] = R"(
pixel = previous;
gl_FragDepth = dot(depthPlane, vec3(gl_FragCoord.xy, 1));
})";

// In the order of their enumeration.
constexpr GLenum kBlendFactors[] = {GL_ZERO, GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};

std::string logOf(GLuint object, decltype(glGetShaderInfoLog) getLog) {
  char log[1024] = "";
  getLog(object, sizeof log, nullptr, log);
  return log;
}

// Returns the compiler's log.
std::string attachShader(GLuint program, GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // it lasts while it is attached
  // The log can still be read here, since attachment keeps the shader alive after its deletion.
  return logOf(shader, glGetShaderInfoLog);
}

GlRenderbuffer screenSizedBuffer(GLenum format) {
  GlRenderbuffer buffer;
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.name());
  glRenderbufferStorage(GL_RENDERBUFFER, format, kScreenWidth, kScreenHeight);
  return buffer;
}

// The pointer is the address of a field in the first vertex, and the stride leads to the same
// field in the next. The vertices therefore have to stay in place until the draw call has read
// them.
template <class Vector>
void setAttribute(GLuint location, const Vector& first) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, Vector::length(), GL_FLOAT, GL_FALSE, sizeof(ScreenVertex),
                        &first);
}

void clearColorBuffer(glm::vec4 color) {
  // Clearing obeys the colour mask, which an earlier batch may have switched off.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearBufferfv(GL_COLOR, 0, &color[0]);
}

}  // namespace

// Each picture has its own colour buffer, but all share the one depth buffer.
Rasterizer::Picture::Picture(const GlRenderbuffer& depth) : color(screenSizedBuffer(GL_RGB8)) {
  glBindFramebuffer(GL_FRAMEBUFFER, frame.name());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color.name());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth.name());
}

Rasterizer::Shader::Shader(const std::string& combinerStatements) : program(glCreateProgram()) {
  std::string log = attachShader(program, GL_VERTEX_SHADER, kVertexShader);
  log += attachShader(program, GL_FRAGMENT_SHADER,
                      (kFragmentShaderHead + combinerStatements + kFragmentShaderTail).c_str());
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    log += logOf(program, glGetProgramInfoLog);
    console().panic(__FILE_NAME__, __LINE__, "a shader cannot be built: " + log);
  }

  // Sampler uniforms are set on the current program, so it must be in use before the texture units
  // are assigned.
  glUseProgram(program);
  constexpr GLint kUnits[kTextureMapCount] = {0, 1};
  glUniform1iv(glGetUniformLocation(program, "maps"), kTextureMapCount, kUnits);
  constants = glGetUniformLocation(program, "constants");
  register0 = glGetUniformLocation(program, "register0");
}

// The depth buffer has to exist before the target that attaches it, which the order of the members
// ensures.
Rasterizer::Rasterizer() : depth_(screenSizedBuffer(GL_DEPTH_COMPONENT24)), target_(depth_) {
  glViewport(0, 0, kScreenWidth, kScreenHeight);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_DITHER);
}

void Rasterizer::draw(const PixelState& state, std::span<const ScreenVertex> triangles) {
  // On a refusal the old batch is drawn under its own state before that state is replaced.
  if (!canJoinBatch(state, triangles)) {
    flush();
    batchState_ = state;
  }
  batch_.insert(batch_.end(), triangles.begin(), triangles.end());
}

bool Rasterizer::canJoinBatch(const PixelState& state,
                              std::span<const ScreenVertex> triangles) const {
  // A batch keeps the state it began with. After a transparent box has joined, the next glyph in
  // the first state therefore matches again and joins too.
  if (state == batchState_) return true;

  // What is wholly transparent leaves only its depth, whichever shader draws it. Text puts such a
  // box behind every glyph, and would otherwise change shaders twice a character.
  return state.output == batchState_.output && state.output.source == BlendFactor::SourceAlpha &&
         !batch_.empty() && state.combiner.followsVertexAlpha() &&
         batchState_.combiner.followsVertexAlpha() &&
         std::ranges::all_of(triangles, [](const ScreenVertex& v) { return v.color.a == 0; });
}

void Rasterizer::copyAndClear(const void* frameBuffer, glm::vec4 color, float depth) {
  flush();
  // Carries out a clear that is still pending; a picture without triangles would otherwise be
  // handed over with stale contents.
  bindTarget();
  // As the picture is cleared anyway, trading places does for a copy.
  std::swap(target_, frameBuffers_.try_emplace(frameBuffer, depth_).first->second);
  clearPending_ = true;
  clearColor_ = color;
  clearDepth_ = depth;
}

void Rasterizer::finish() {
  flush();
  glFinish();
}

void Rasterizer::finishOneBehind() {
  flush();
  // Waits for the fence of the previous call, not for the work just flushed. The first call has no
  // fence and does not wait.
  if (underWay_) glClientWaitSync(underWay_, 0, GL_TIMEOUT_IGNORED);
  glDeleteSync(std::exchange(underWay_, glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0)));
  // Sends the new fence on its way, because the wait in the next call does not flush by itself.
  glFlush();
}

void Rasterizer::memoryChanged(std::span<const uint8_t> memory) {
  // Textures are bound only at a flush, so triangles queued before this call are drawn before the
  // cache hears of the change.
  flush();
  textures_.memoryChanged(memory);
}

void Rasterizer::memoryFreed(std::span<const uint8_t> memory) {
  flush();
  textures_.memoryFreed(memory);
}

void Rasterizer::showInWindow(const void* frameBuffer, int windowWidth, int windowHeight) {
  // Fits the picture into the window at its own proportions. A window of 1920 by 1080 gives 1440
  // by 1080, with 240 pixels left free on either side.
  const int width = std::min(windowWidth, windowHeight * kScreenWidth / kScreenHeight);
  const int height = std::min(windowHeight, windowWidth * kScreenHeight / kScreenWidth);
  const int left = (windowWidth - width) / 2;
  const int bottom = (windowHeight - height) / 2;

  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  const bool hasPicture = bindForReading(frameBuffer);
  // The clear blackens the borders, and is skipped when the picture covers the whole window.
  if (!hasPicture || width != windowWidth || height != windowHeight) clearColorBuffer({0, 0, 0, 1});
  if (!hasPicture) return;
  glBlitFramebuffer(0, 0, kScreenWidth, kScreenHeight, left, bottom, left + width, bottom + height,
                    GL_COLOR_BUFFER_BIT, width == kScreenWidth ? GL_NEAREST : GL_LINEAR);
}

host::RgbImage Rasterizer::read(const void* frameBuffer) {
  // The pixels start as zeros, so a frame buffer without a picture comes out black.
  std::vector<Color> pixels(size_t{kScreenWidth} * kScreenHeight);
  if (bindForReading(frameBuffer)) {
    glReadPixels(0, 0, kScreenWidth, kScreenHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  }
  host::RgbImage image{kScreenWidth, kScreenHeight, std::vector<uint8_t>(pixels.size() * 3)};
  auto out = image.bytes.begin();
  // OpenGL delivers the bottom row first, while the image starts at the top, so the rows are taken
  // in reverse.
  for (size_t row = kScreenHeight; row-- > 0;) {
    for (const Color& pixel : std::span(pixels).subspan(row * kScreenWidth, kScreenWidth)) {
      *out++ = pixel.r;
      *out++ = pixel.g;
      *out++ = pixel.b;
    }
  }
  return image;
}

void Rasterizer::flush() {
  // With nothing to draw, a pending clear stays pending.
  if (batch_.empty()) return;
  // Comes before the state is applied, since a pending clear changes the colour and depth masks.
  bindTarget();
  apply(batchState_);
  setAttribute(0, batch_[0].clip);
  setAttribute(1, batch_[0].color);
  setAttribute(2, batch_[0].st);
  setAttribute(3, batch_[0].depthPlane);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch_.size()));
  batch_.clear();
}

// The clearing waits for the first triangle, so that a tiling driver makes one pass of both.
void Rasterizer::bindTarget() {
  glBindFramebuffer(GL_FRAMEBUFFER, target_.frame.name());
  if (!std::exchange(clearPending_, false)) return;
  if (const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
      status != GL_FRAMEBUFFER_COMPLETE) {
    std::ostringstream message;
    message << "a frame buffer is incomplete: status 0x" << std::hex << status;
    console().panic(__FILE_NAME__, __LINE__, message.str());
  }
  clearColorBuffer(clearColor_);
  // The depth clear obeys the depth mask, which the last batch may have left off.
  glDepthMask(GL_TRUE);
  glClearBufferfv(GL_DEPTH, 0, &clearDepth_);
}

void Rasterizer::apply(const PixelState& state) {
  const Shader& shader = shaderFor(state.combiner);
  glUseProgram(shader.program);
  glUniform4fv(shader.constants, kConstantCount, &state.constants[0][0]);
  glUniform4fv(shader.register0, 1, &state.register0[0]);
  for (int unit = 0; unit < kTextureMapCount; ++unit) {
    const TextureMap& map = state.maps.at(unit);
    // A map that the combiner does not sample, or that has no texels, leaves its unit as it was.
    if (!state.combiner.samples(unit) || !map.texture.texels) continue;
    glActiveTexture(GL_TEXTURE0 + unit);
    textures_.bind(map.texture, map.sampling);
  }

  const PixelOutput& output = state.output;
  // One and Zero would just replace the old colour, so blending is switched off for them.
  const bool opaque = output.source == BlendFactor::One && output.destination == BlendFactor::Zero;
  opaque ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
  glBlendFunc(kBlendFactors[static_cast<int>(output.source)],
              kBlendFactors[static_cast<int>(output.destination)]);
  glColorMask(output.colorUpdate, output.colorUpdate, output.colorUpdate, output.colorUpdate);
  glDepthFunc(output.depthTest == DepthTest::Always ? GL_ALWAYS : GL_LEQUAL);
  glDepthMask(output.depthUpdate);
}

const Rasterizer::Shader& Rasterizer::shaderFor(const Combiner& combiner) {
  // A new set-up gets a null entry here, filled in below. Set-ups with equal statements find the
  // same shader, and the stored pointers last because a map does not move its elements.
  const Shader*& shader = shaderOfSetUp_[combiner];
  if (!shader) {
    const std::string statements = combiner.shaderStatements();
    shader = &shaders_.try_emplace(statements, statements).first->second;
  }
  return *shader;
}

bool Rasterizer::bindForReading(const void* frameBuffer) {
  const auto found = frameBuffers_.find(frameBuffer);
  // Leaves the read binding untouched, so callers must check the result before they read.
  if (found == frameBuffers_.end()) return false;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, found->second.frame.name());
  return true;
}

}  // namespace vandix
