/*
 * Decodes image bytes in memory to RGBA through stb_image. Both public overloads pass pointer and
 * size to one Decode, which reports failure as nullopt plus a reason.
 */
#include "engine/assets/ImageDecode.h"

#include <stb_image.h>

#include <climits>
#include <cstring>
#include <memory>

namespace engine {
namespace {

// Lets unique_ptr release stb's buffer on each way out of Decode, a throwing resize included.
struct StbFree {
  void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

std::optional<ImageData> Decode(const std::uint8_t* data, std::size_t size, std::string* error) {
  auto fail = [error](const std::string& why) -> std::optional<ImageData> {
    if (error) *error = why;
    return std::nullopt;
  };
  if (size == 0) return fail("no image bytes");
  // stb takes the length as an int, so a larger size would not survive the cast below.
  if (size > static_cast<std::size_t>(INT_MAX)) return fail("image too large");

  int width = 0, height = 0, channels = 0;
  // The final 4 asks for four channels whatever the file holds, which the size below relies on: a
  // 3 x 2 picture takes 24 bytes.
  std::unique_ptr<stbi_uc, StbFree> pixels(
      stbi_load_from_memory(data, static_cast<int>(size), &width, &height, &channels, 4));
  if (!pixels) {
    const char* reason = stbi_failure_reason();
    return fail(std::string("cannot decode image: ") + (reason ? reason : "unknown format"));
  }

  ImageData image;
  image.width = width;
  image.height = height;
  image.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  std::memcpy(image.rgba.data(), pixels.get(), image.rgba.size());
  return image;
}

}  // namespace

std::optional<ImageData> DecodeImage(const std::vector<std::uint8_t>& bytes, std::string* error) {
  return Decode(bytes.data(), bytes.size(), error);
}

std::optional<ImageData> DecodeImage(const std::string& bytes, std::string* error) {
  return Decode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), error);
}

}  // namespace engine
