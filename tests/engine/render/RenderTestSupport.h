#pragma once

#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>

#include "engine/assets/ImageData.h"
#include "engine/assets/ImageDecode.h"

namespace engine::testing {

// Window tests need an X (or Wayland) display; scripts/test provides Xvfb when there is none.
inline bool HaveDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* v = std::getenv(name); v && *v) return true;
  return false;
}

// Mesa's software rasteriser gives the same pixels on every machine.
inline void UseSoftwareGl() { setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0); }

struct Rgb {
  int r, g, b;
};

// The pixel at (x, y) in canvas orientation: origin bottom-left, y up.
inline Rgb PixelAt(const ImageData& image, int x, int y) {
  size_t row = static_cast<size_t>(image.height - 1 - y);
  size_t i = (row * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4;
  return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]};
}

// A screenshot read back; nothing when the file is missing or no picture.
inline std::optional<ImageData> ReadPngFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return DecodeImage(bytes);
}

// Colours of a picture, sampled every 7 pixels and quantised to 16 levels a channel: a drawn
// screen has many, a blank or flat one a handful.
inline size_t DistinctColours(const ImageData& image) {
  std::set<int> colours;
  for (int y = 0; y < image.height; y += 7)
    for (int x = 0; x < image.width; x += 7) {
      const Rgb c = PixelAt(image, x, y);
      colours.insert((c.r / 16) << 8 | (c.g / 16) << 4 | (c.b / 16));
    }
  return colours.size();
}

}  // namespace engine::testing
