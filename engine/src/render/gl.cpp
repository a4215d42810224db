/*
 * Supplies the start of every shader for the context's flavour, an owner for OpenGL object names,
 * and an error check. A GlObject holds one name, with 0 meaning none, and needs a current context
 * when it is made or reset.
 */
#include "render/gl.h"

#include "engine/platform/log.h"

namespace engine {

std::string ShaderPreamble(GlFlavour flavour) {
  // GLSL wants the version directive before anything else, so the preamble must come first in the
  // source.
  if (flavour == GlFlavour::Core33) return "#version 330 core\n";
  // ES gives fragment shaders no default float precision, and none at all for these samplers.
  return "#version 300 es\n"
         "precision highp float;\n"
         "precision highp int;\n"
         "precision highp sampler2D;\n"
         "precision highp sampler2DArray;\n"
         "precision highp sampler2DShadow;\n";
}

GlObject::GlObject(Kind kind) : kind_(kind) {
  switch (kind) {
    case Kind::Buffer:
      glGenBuffers(1, &id_);
      break;
    case Kind::VertexArray:
      glGenVertexArrays(1, &id_);
      break;
    case Kind::Texture:
      glGenTextures(1, &id_);
      break;
    case Kind::Framebuffer:
      glGenFramebuffers(1, &id_);
      break;
    case Kind::Renderbuffer:
      glGenRenderbuffers(1, &id_);
      break;
  }
}

GlObject& GlObject::operator=(GlObject&& other) noexcept {
  if (this != &other) {
    // The name held so far is deleted before it is overwritten, or it would leak; zeroing the
    // other leaves a single owner.
    Reset();
    kind_ = other.kind_;
    id_ = other.id_;
    other.id_ = 0;
  }
  return *this;
}

void GlObject::Reset() {
  if (!id_) return;
  switch (kind_) {
    case Kind::Buffer:
      glDeleteBuffers(1, &id_);
      break;
    case Kind::VertexArray:
      glDeleteVertexArrays(1, &id_);
      break;
    case Kind::Texture:
      glDeleteTextures(1, &id_);
      break;
    case Kind::Framebuffer:
      glDeleteFramebuffers(1, &id_);
      break;
    case Kind::Renderbuffer:
      glDeleteRenderbuffers(1, &id_);
      break;
  }
  id_ = 0;
}

bool LogGlErrors(const char* where) {
  bool any = false;
  // Each call reports and clears one error, hence the loop. An error may stem from any OpenGL call
  // since the last check, not only from `where`.
  for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
    log::Error("OpenGL error 0x{:04x} in {}", error, where);
    any = true;
  }
  return any;
}

}  // namespace engine
