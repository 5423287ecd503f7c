#pragma once

#include <memory>
#include <string>

namespace engine {

// One linked GLSL program with the uniforms the UI shaders share.
class GlProgram {
 public:
  // Null with the compiler's or linker's log in error.
  static std::unique_ptr<GlProgram> Build(const char* vertexSource, const char* fragmentSource, std::string& error);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  unsigned name() const { return program_; }
  int canvasSize() const { return canvasSize_; }
  int uvOffset() const { return uvOffset_; }
  int texture() const { return texture_; }

 private:
  explicit GlProgram(unsigned program);
  unsigned program_;
  int canvasSize_, uvOffset_, texture_;
};

}  // namespace engine
