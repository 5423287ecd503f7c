#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/Texture.h"
#include "engine/scene/Math.h"

namespace engine {

// Metrics and atlas place of one rasterised glyph, in pixels.
struct Glyph {
  int x = 0, y = 0, width = 0, height = 0;  // in the atlas, y down from the top row
  float bearingX = 0, bearingY = 0;         // pen to the bitmap's left and top edges
  float advance = 0;
};

// A FreeType face with a growing CPU glyph atlas (white, alpha = coverage). Works without a
// display. When the font file is missing, glyphs have plain metrics and no pixels, so layout
// stays deterministic (tests, machines without the font).
class Font {
 public:
  explicit Font(const std::string& path);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // The game font: the path set with SetDefaultPath, else the first CJK font found on the system.
  // Inline: every label asks for it each frame.
  static Font& Default() { return default_ ? *default_ : LoadDefault(); }
  static void SetDefaultPath(const std::string& path);

  bool loaded() const { return face_ != nullptr; }
  const Glyph& GetGlyph(char32_t codepoint, int pixelSize);
  float LineHeight(int pixelSize);
  float Ascender(int pixelSize);

  const std::shared_ptr<Texture>& atlas() const { return atlas_; }
  // Moves when the atlas is resized (uvs computed earlier are stale). Never repeats, not even
  // across fonts, so it also tells a replaced default font apart.
  uint64_t atlasGeneration() const { return generation_; }
  Rect GlyphUv(const Glyph& g) const;

 private:
  static inline Font* default_ = nullptr;
  static Font& LoadDefault();

  void* library_ = nullptr;  // FT_Library
  void* face_ = nullptr;     // FT_Face
  int currentSize_ = 0;
  std::map<uint64_t, Glyph> glyphs_;
  std::shared_ptr<Texture> atlas_;
  uint64_t generation_;
  int shelfX_ = 1, shelfY_ = 1, shelfHeight_ = 0;

  void SetSize(int pixelSize);
  bool Place(int w, int h, int& x, int& y);
  void Grow();
};

}  // namespace engine
