// The one translation unit that compiles stb's image writer for the engine. Static, so a test
// helper that compiles its own copy links alongside it.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

#include "engine/render/PngWriter.h"

#include <cerrno>
#include <cstring>

namespace engine {

bool WritePng(const std::string& path, const ImageData& image, std::string& error) {
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
    error = "no pixels to write";
    return false;
  }
  errno = 0;
  if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
    error = "cannot write " + path + (errno ? std::string(": ") + std::strerror(errno) : std::string());
    return false;
  }
  return true;
}

}  // namespace engine
