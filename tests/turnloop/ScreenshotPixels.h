#pragma once

#include <cstdlib>

#include "engine/assets/ImageData.h"
#include "engine/scene/Math.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace Veltric::testing {

using engine::testing::Rgb;

// Two colours within a tolerance on each channel.
inline bool Near(Rgb a, Rgb b, int tolerance = 16) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// The pixel at a fraction (fx, fy) of a rect's width and height, in canvas orientation.
inline Rgb At(const engine::ImageData& frame, const engine::Rect& r, float fx, float fy) {
  return engine::testing::PixelAt(frame, static_cast<int>(r.x + r.width * fx), static_cast<int>(r.y + r.height * fy));
}

// Share of a rect's pixels that are near white: glyph strokes, not an empty or filled box.
inline double LitShare(const engine::ImageData& frame, const engine::Rect& r) {
  int lit = 0, total = 0;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x, ++total) {
      Rgb c = engine::testing::PixelAt(frame, x, y);
      if (c.r > 190 && c.g > 190 && c.b > 190) ++lit;
    }
  return total ? static_cast<double>(lit) / total : 0;
}

}  // namespace Veltric::testing
