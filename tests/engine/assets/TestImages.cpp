/*
 * Produces the test pictures in memory: a computed RGBA gradient, and encoders that pass such
 * pixels to stb_image_write and collect the output in a string.
 */
#include "tests/engine/assets/TestImages.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace engine::testing {
namespace {

// The writer may deliver its output in several pieces, so each call adds to the string that
// context points to.
void Append(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

}  // namespace

std::vector<std::uint8_t> GradientRgba(int width, int height) {
  std::vector<std::uint8_t> rgba;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Values wrap at 256: x = 7 gives 280, stored as 24.
      rgba.push_back(static_cast<std::uint8_t>(x * 40));
      rgba.push_back(static_cast<std::uint8_t>(y * 50));
      rgba.push_back(static_cast<std::uint8_t>(200 - x * 10 - y));
      rgba.push_back(static_cast<std::uint8_t>(255 - (x + y) * 7));
    }
  }
  return rgba;
}

std::string EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba) {
  std::string bytes;
  // The last argument is the row stride in bytes, 4 per pixel with no padding.
  stbi_write_png_to_func(&Append, &bytes, width, height, 4, rgba.data(), width * 4);
  return bytes;
}

std::string EncodeJpeg(int width, int height, const std::vector<std::uint8_t>& rgba) {
  std::string bytes;
  stbi_write_jpg_to_func(&Append, &bytes, width, height, 4, rgba.data(), 90);
  return bytes;
}

}  // namespace engine::testing
