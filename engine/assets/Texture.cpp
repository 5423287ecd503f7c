/*
 * Numbers textures for the renderer and moves the version when the wrap mode really changes.
 */
#include "engine/assets/Texture.h"

#include <atomic>

namespace engine {

namespace {
// Incremented before use, so ids start at 1; atomic, so two threads cannot draw the same one.
std::atomic<uint64_t> g_nextTextureId{0};
}

Texture::Texture(ImageData pixels, bool repeat) : id_(++g_nextTextureId), repeat_(repeat), pixels_(std::move(pixels)) {}

void Texture::SetRepeat(bool repeat) {
  if (repeat_ == repeat) return;
  repeat_ = repeat;
  MarkChanged();  // the sampler state lives with the uploaded copy
}

std::shared_ptr<Texture> Texture::White() {
  static std::shared_ptr<Texture> white = [] {
    ImageData px;
    px.width = px.height = 1;
    px.rgba = {255, 255, 255, 255};
    return std::make_shared<Texture>(std::move(px));
  }();
  return white;
}

}  // namespace engine
