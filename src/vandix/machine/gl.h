// OpenGL ES, and ownership of its objects.
#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace vandix {

// Owns one OpenGL object from construction to destruction, and can be moved but not copied. A
// moved-from object holds name 0, which OpenGL ignores on deletion; assignment swaps names, so the
// source deletes the old object.
template <auto Generate, auto Delete>
class GlObject {
 public:
  GlObject() { Generate(1, &name_); }
  GlObject(GlObject&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  GlObject& operator=(GlObject&& other) noexcept {
    std::swap(name_, other.name_);
    return *this;
  }
  ~GlObject() { Delete(1, &name_); }

  GLuint name() const { return name_; }

 private:
  GLuint name_ = 0;
};

using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;

}  // namespace vandix
