#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/assets/Texture.h"

namespace engine {

// GPU copies of Textures, keyed by id: uploaded on first use and again when the version moves.
// Copies of textures nobody holds any more are freed at the start of each frame.
// Needs the GL context current for its whole life.
class GlTextureCache {
 public:
  GlTextureCache() = default;
  ~GlTextureCache();
  GlTextureCache(const GlTextureCache&) = delete;
  GlTextureCache& operator=(const GlTextureCache&) = delete;

  // The GL name to bind for this texture (uploading it if needed).
  unsigned Bind(const std::shared_ptr<Texture>& texture);
  void CollectUnused();
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::weak_ptr<Texture> texture;
    unsigned name = 0;
    uint64_t version = 0;
  };
  std::unordered_map<uint64_t, Entry> entries_;

  static void Upload(const Texture& texture, unsigned name);
};

}  // namespace engine
