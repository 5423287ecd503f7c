#pragma once

#include <memory>
#include <string>

#include "engine/assets/Texture.h"
#include "engine/scene/Math.h"

namespace engine {

// A picture inside a texture: its uv rectangle (v = 0 at the top row) and its size in pixels.
struct Sprite {
  std::string name;
  std::shared_ptr<Texture> texture;
  Rect uv{0, 0, 1, 1};
  Vec2 size;  // native size
};

}  // namespace engine
