#pragma once
#include <map>
#include <string>
#include <string_view>

#include "render/gl.h"

namespace engine {

// A linked pair of shaders; sources come without their version line, which the flavour supplies.
class ShaderProgram {
 public:
  ShaderProgram() = default;
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  // Compiles and links; on failure logs the driver's message and returns false.
  bool Build(GlFlavour flavour, std::string_view name, std::string_view vertex, std::string_view fragment);
  bool Valid() const { return program_ != 0; }
  void Use() const { glUseProgram(program_); }
  // -1 for a uniform the program does not have (the driver may drop unused ones).
  GLint Uniform(const char* name);

 private:
  GLuint program_ = 0;
  std::map<std::string, GLint, std::less<>> uniforms_;
};

}  // namespace engine
