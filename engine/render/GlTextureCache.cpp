#include "engine/render/GlTextureCache.h"

#include <epoxy/gl.h>

namespace engine {

GlTextureCache::~GlTextureCache() {
  for (auto& [id, entry] : entries_) glDeleteTextures(1, &entry.name);
}

unsigned GlTextureCache::Bind(const std::shared_ptr<Texture>& texture) {
  auto& entry = entries_[texture->id()];
  if (entry.name == 0) {
    glGenTextures(1, &entry.name);
    entry.texture = texture;
  }
  glBindTexture(GL_TEXTURE_2D, entry.name);
  if (entry.version != texture->version()) {
    Upload(*texture, entry.name);
    entry.version = texture->version();
  }
  return entry.name;
}

void GlTextureCache::CollectUnused() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.texture.expired()) {
      glDeleteTextures(1, &it->second.name);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

// Rows go up top row first, so v = 0 samples the picture's top row as the draw list expects.
void GlTextureCache::Upload(const Texture& texture, unsigned name) {
  glBindTexture(GL_TEXTURE_2D, name);
  const ImageData& px = texture.pixels();
  static const uint8_t kWhite[4] = {255, 255, 255, 255};
  bool valid = px.width > 0 && px.height > 0 &&
               px.rgba.size() >= static_cast<size_t>(px.width) * static_cast<size_t>(px.height) * 4;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // A picture without pixels draws as a flat tinted placeholder rather than reading past its buffer.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, valid ? px.width : 1, valid ? px.height : 1, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, valid ? px.rgba.data() : kWhite);
  GLint wrap = texture.repeat() ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

}  // namespace engine
