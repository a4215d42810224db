/*
 * Turns a pair of shader sources into a linked GL program and looks up its uniforms. Build puts
 * the flavour's preamble before both sources, compiles each and links them; a failure at either
 * step is logged with the driver's text and returns false. The program held before is replaced
 * only once the new link has succeeded, so a failed rebuild leaves the old one usable. Build and
 * Uniform need the GL context current.
 */
#include "render/shader_program.h"

#include <vector>

#include "engine/platform/log.h"

namespace engine {
namespace {

std::string InfoLog(GLuint object, bool program) {
  GLint length = 0;
  if (program)
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  else
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // The driver may report length 0 for an empty log; one zeroed character still makes a
  // terminated, empty string.
  std::vector<char> text(static_cast<std::size_t>(std::max(length, 1)));
  if (program)
    glGetProgramInfoLog(object, length, nullptr, text.data());
  else
    glGetShaderInfoLog(object, length, nullptr, text.data());
  return std::string(text.data());
}

GLuint Compile(GLenum stage, const std::string& source, std::string_view name) {
  GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    log::Error("The {} shader of '{}' does not compile: {}",
               stage == GL_VERTEX_SHADER ? "vertex" : "fragment", name, InfoLog(shader, false));
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
  if (program_) glDeleteProgram(program_);
}

bool ShaderProgram::Build(GlFlavour flavour, std::string_view name, std::string_view vertex,
                          std::string_view fragment) {
  const std::string preamble = ShaderPreamble(flavour);
  GLuint vs = Compile(GL_VERTEX_SHADER, preamble + std::string(vertex), name);
  GLuint fs = Compile(GL_FRAGMENT_SHADER, preamble + std::string(fragment), name);
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return false;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Attached shaders are only marked here: they live until the program is deleted, so neither path
  // below has to free them.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    log::Error("The shaders of '{}' do not link: {}", name, InfoLog(program, true));
    glDeleteProgram(program);
    return false;
  }
  if (program_) glDeleteProgram(program_);
  program_ = program;
  // Locations belong to one linked program, so those cached for the old one must go.
  uniforms_.clear();
  return true;
}

// Caches -1 as well, so a name the program lacks is asked of the driver only once per build.
GLint ShaderProgram::Uniform(const char* name) {
  auto it = uniforms_.find(name);
  if (it != uniforms_.end()) return it->second;
  const GLint location = glGetUniformLocation(program_, name);
  uniforms_.emplace(name, location);
  return location;
}

}  // namespace engine
