#pragma once
#include <epoxy/gl.h>

#include <string>

namespace engine {

// The two kinds of context the renderer draws with: desktop OpenGL 3.3 core, or OpenGL ES 3.0 as
// phones have. Shaders are written once in the language both share; only their first lines differ.
enum class GlFlavour { Core33, Es30 };

// "#version 330 core" or "#version 300 es" with the precision lines ES asks for.
std::string ShaderPreamble(GlFlavour flavour);

// An OpenGL object that deletes itself; move-only.
class GlObject {
 public:
  enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer };

  GlObject() = default;
  explicit GlObject(Kind kind);
  ~GlObject() { Reset(); }
  GlObject(GlObject&& other) noexcept : kind_(other.kind_), id_(other.id_) { other.id_ = 0; }
  GlObject& operator=(GlObject&& other) noexcept;
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;

  GLuint Id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }
  void Reset();

 private:
  Kind kind_ = Kind::Buffer;
  GLuint id_ = 0;
};

// Logs the pending OpenGL errors, naming where they were found; returns whether there were any.
bool LogGlErrors(const char* where);

}  // namespace engine
