#pragma once

#include <memory>
#include <string>

#include "engine/assets/ImageData.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlTextureCache.h"
#include "engine/scene/Math.h"
#include "engine/ui/DrawList.h"

namespace engine {

// Draws a frame's DrawList with OpenGL 3.3 core: the vertex and index buffers are uploaded only
// when the list's stamps say they changed, then the commands drawn in order, stencil masks, scissor rects and the Default, Grey and Blur materials.
// Needs the GL context current for its whole life.
class GlRenderer {
 public:
  // Null with a reason when the shaders do not build.
  static std::unique_ptr<GlRenderer> Create(std::string& error);
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // Clears and draws the list into the bound framebuffer of the given size in pixels.
  void Draw(const DrawList& list, Vec2 framebufferPixels);
  // The back buffer as an opaque picture, top row first (call after Draw, before the swap).
  ImageData ReadPixels(Vec2 framebufferPixels) const;

  const GlTextureCache& textures() const { return textures_; }
  // Frames that sent at least one buffer.
  uint64_t uploadCount() const { return uploadCount_; }

 private:
  GlRenderer() = default;
  std::unique_ptr<GlProgram> default_, grey_, blur_, mask_;
  unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
  GlTextureCache textures_;
  // What the GPU buffers hold.
  struct Uploaded {
    uint64_t vertexStamp = 0, indexStamp = 0;
    size_t vertexBytes = 0, indexBytes = 0;  // buffer sizes
    bool valid = false;
  } uploaded_;
  uint64_t uploadCount_ = 0;

  bool Upload(const DrawList& list);
  static void SendBuffer(unsigned target, const void* data, size_t bytes, size_t& capacity);
  void DrawCommandOf(const DrawList& list, const DrawCommand& command, Vec2 pixelsPerCanvas);
  const GlProgram& ProgramFor(const DrawCommand& command) const;
  static void ApplyStencil(const DrawCommand& command);
  static void ApplyScissor(const DrawCommand& command, Vec2 pixelsPerCanvas);
};

}  // namespace engine
