#pragma once

#include <cstdint>
#include <memory>

#include "engine/assets/ImageData.h"

namespace engine {

// CPU-side picture that widgets draw with. The renderer keys its GPU copy by id() and uploads
// again whenever version() moves (the glyph atlas grows and changes while the game runs).
class Texture {
 public:
  explicit Texture(ImageData pixels, bool repeat = false);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  uint64_t id() const { return id_; }
  uint64_t version() const { return version_; }
  int width() const { return pixels_.width; }
  int height() const { return pixels_.height; }
  const ImageData& pixels() const { return pixels_; }

  // Edit the pixels, then MarkChanged() so the renderer uploads them again.
  ImageData& MutablePixels() { return pixels_; }
  void MarkChanged() { ++version_; }

  // Wrap mode: true repeats (scrolling backgrounds use a texture offset), false clamps to the edge.
  bool repeat() const { return repeat_; }
  void SetRepeat(bool repeat);

  // Shared 1x1 opaque white pixel: untextured quads and placeholders for missing sprites.
  static std::shared_ptr<Texture> White();

 private:
  uint64_t id_;
  uint64_t version_ = 1;
  bool repeat_;
  ImageData pixels_;
};

}  // namespace engine
