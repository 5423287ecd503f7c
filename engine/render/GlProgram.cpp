/*
 * Compiles a vertex and a fragment shader, links them and wraps the result in an object that
 * deletes the program when it dies. Build frees what it has created on each failure path and
 * leaves the log in error. A GL context must be current for building and for destruction.
 */
#include "engine/render/GlProgram.h"

#include <epoxy/gl.h>

#include <vector>

namespace engine {

namespace {

std::string InfoLog(GLuint object, bool program) {
  GLint length = 0;
  if (program)
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  else
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // At least one byte, so an object without a log gives an empty string.
  std::vector<char> log(static_cast<size_t>(length > 0 ? length : 1), '\0');
  if (program)
    glGetProgramInfoLog(object, length, nullptr, log.data());
  else
    glGetShaderInfoLog(object, length, nullptr, log.data());
  return log.data();
}

GLuint Compile(GLenum type, const char* source, std::string& error) {
  GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    error = "shader does not compile: " + InfoLog(shader, false);
    glDeleteShader(shader);
    // GL does not use 0 as a shader name, so Build can take it as failure.
    return 0;
  }
  return shader;
}

}  // namespace

std::unique_ptr<GlProgram> GlProgram::Build(const char* vertexSource, const char* fragmentSource,
                                            std::string& error) {
  GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, error);
  if (!vs) return nullptr;
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
  if (!fs) {
    glDeleteShader(vs);
    return nullptr;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  // Locations take effect at link time, so they are bound before glLinkProgram. GlRenderer sets up
  // its vertex attributes with the same numbers 0, 1 and 2.
  glBindAttribLocation(program, 0, "aPosition");
  glBindAttribLocation(program, 1, "aUv");
  glBindAttribLocation(program, 2, "aColor");
  glLinkProgram(program);
  // The shaders are still attached, so GL only marks them here and frees them together with the
  // program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    error = "shader program does not link: " + InfoLog(program, true);
    glDeleteProgram(program);
    return nullptr;
  }
  return std::unique_ptr<GlProgram>(new GlProgram(program));
}

// A uniform the linked program does not use gets location -1, which the glUniform calls silently
// ignore.
GlProgram::GlProgram(unsigned program)
    : program_(program),
      canvasSize_(glGetUniformLocation(program, "uCanvasSize")),
      uvOffset_(glGetUniformLocation(program, "uUvOffset")),
      texture_(glGetUniformLocation(program, "uTexture")) {}

GlProgram::~GlProgram() { glDeleteProgram(program_); }

}  // namespace engine
