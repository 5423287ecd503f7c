#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Decoded pixels, 8-bit RGBA, rows top to bottom; textures are built from this.
struct ImageData {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes
};

}  // namespace engine
