/*
 * Rasterises glyphs with FreeType on first request and packs them into one CPU texture that
 * doubles when it runs out of room. GetGlyph looks in the cache, renders on a miss, gets a spot
 * from Place (which may call Grow) and copies the coverage into the alpha channel. Growing keeps
 * every glyph's pixel position but changes the generation, since uvs divide by the atlas size.
 * Without a face the metrics come from the pixel size alone.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>

#include "engine/base/Log.h"

namespace engine {

namespace {

constexpr int kInitialAtlas = 512;
constexpr int kMaxAtlas = 4096;

// One atomic counter serves all fonts, so no two atlas states share a number. The first value
// handed out is 1, never 0.
uint64_t NextGeneration() {
  static std::atomic<uint64_t> next{0};
  return ++next;
}

std::string& DefaultPath() {
  static std::string path;
  return path;
}

std::unique_ptr<Font>& DefaultFont() {
  static std::unique_ptr<Font> font;
  return font;
}

std::string FindSystemFont() {
  for (const char* p : {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "/usr/share/fonts/wqy-microhei/wqy-microhei.ttc",
                        "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"}) {
    std::error_code ec;
    if (std::filesystem::exists(p, ec)) return p;
  }
  return {};
}

}  // namespace

Font& Font::LoadDefault() {
  auto& font = DefaultFont();
  if (!font) {
    std::string path = DefaultPath().empty() ? FindSystemFont() : DefaultPath();
    if (path.empty()) Log::Error("no CJK font found (install fonts-wqy-microhei); text draws without glyphs");
    font = std::make_unique<Font>(path);
  }
  default_ = font.get();
  return *font;
}

// Destroys the current default font, so references from Default() and glyphs taken from it must
// not be used afterwards. The next Default() call loads again.
void Font::SetDefaultPath(const std::string& path) {
  DefaultPath() = path;
  default_ = nullptr;
  DefaultFont().reset();
}

Font::Font(const std::string& path) : generation_(NextGeneration()) {
  ImageData px;
  px.width = px.height = kInitialAtlas;
  px.rgba.assign(static_cast<size_t>(kInitialAtlas) * kInitialAtlas * 4, 0);
  // Colour is white even where nothing is drawn, so filtering at glyph edges changes only alpha
  // and brings in no dark fringe.
  for (size_t i = 0; i < px.rgba.size(); i += 4) px.rgba[i] = px.rgba[i + 1] = px.rgba[i + 2] = 255;
  atlas_ = std::make_shared<Texture>(std::move(px));
  if (path.empty()) return;
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib) != 0) return;
  FT_Face face = nullptr;
  if (FT_New_Face(lib, path.c_str(), 0, &face) != 0) {
    Log::Error("cannot open font ", path);
    FT_Done_FreeType(lib);
    return;
  }
  library_ = lib;
  face_ = face;
}

Font::~Font() {
  // The face belongs to the library, so it goes first.
  if (face_) FT_Done_Face(static_cast<FT_Face>(face_));
  if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

void Font::SetSize(int pixelSize) {
  if (!face_ || pixelSize == currentSize_) return;
  FT_Set_Pixel_Sizes(static_cast<FT_Face>(face_), 0, static_cast<FT_UInt>(pixelSize));
  currentSize_ = pixelSize;
}

float Font::LineHeight(int pixelSize) {
  if (!face_) return static_cast<float>(pixelSize) * 1.2f;
  SetSize(pixelSize);
  // FreeType gives these metrics in 1/64 pixel: 1280 means 20 pixels.
  return static_cast<float>(static_cast<FT_Face>(face_)->size->metrics.height) / 64.0f;
}

float Font::Ascender(int pixelSize) {
  if (!face_) return static_cast<float>(pixelSize);
  SetSize(pixelSize);
  return static_cast<float>(static_cast<FT_Face>(face_)->size->metrics.ascender) / 64.0f;
}

Rect Font::GlyphUv(const Glyph& g) const {
  auto w = static_cast<float>(atlas_->width()), h = static_cast<float>(atlas_->height());
  return {g.x / w, g.y / h, g.width / w, g.height / h};
}

void Font::Grow() {
  const ImageData& old = atlas_->pixels();
  ImageData px;
  px.width = std::min(old.width * 2, kMaxAtlas);
  px.height = std::min(old.height * 2, kMaxAtlas);
  px.rgba.assign(static_cast<size_t>(px.width) * px.height * 4, 0);
  for (size_t i = 0; i < px.rgba.size(); i += 4) px.rgba[i] = px.rgba[i + 1] = px.rgba[i + 2] = 255;
  // Row by row, because the new rows are longer; each glyph keeps its x and y.
  for (int row = 0; row < old.height; ++row)
    std::memcpy(&px.rgba[static_cast<size_t>(row) * px.width * 4], &old.rgba[static_cast<size_t>(row) * old.width * 4],
                static_cast<size_t>(old.width) * 4);
  atlas_->MutablePixels() = std::move(px);
  atlas_->MarkChanged();
  generation_ = NextGeneration();
}

bool Font::Place(int w, int h, int& x, int& y) {
  for (;;) {
    int aw = atlas_->width(), ah = atlas_->height();
    // One pixel is kept free beside each glyph so neighbours do not bleed when sampled. In a 512
    // wide atlas a 20 wide glyph fits at x 491 (491 + 20 + 1 = 512), but at 492 it opens a new
    // shelf.
    if (shelfX_ + w + 1 > aw) {  // next shelf
      shelfY_ += shelfHeight_ + 1;
      shelfX_ = 1;
      shelfHeight_ = 0;
    }
    if (shelfY_ + h + 1 <= ah && w + 2 <= aw) {
      x = shelfX_;
      y = shelfY_;
      shelfX_ += w + 1;
      shelfHeight_ = std::max(shelfHeight_, h);
      return true;
    }
    if (aw >= kMaxAtlas && ah >= kMaxAtlas) return false;
    // Shelves already placed stay where they are; the new space is to the right and below.
    Grow();
  }
}

const Glyph& Font::GetGlyph(char32_t cp, int pixelSize) {
  uint64_t key = (static_cast<uint64_t>(pixelSize) << 32) | cp;
  auto it = glyphs_.find(key);
  if (it != glyphs_.end()) return it->second;
  Glyph g;
  g.advance = cp == U' ' ? pixelSize * 0.3f : pixelSize * 0.5f;
  if (face_ && cp != U'\n') {
    SetSize(pixelSize);
    auto face = static_cast<FT_Face>(face_);
    if (FT_Load_Char(face, cp, FT_LOAD_RENDER) == 0) {
      FT_GlyphSlot slot = face->glyph;
      g.advance = static_cast<float>(slot->advance.x) / 64.0f;
      g.bearingX = static_cast<float>(slot->bitmap_left);
      g.bearingY = static_cast<float>(slot->bitmap_top);
      int w = static_cast<int>(slot->bitmap.width), h = static_cast<int>(slot->bitmap.rows);
      // When the atlas is full at its largest size, the glyph keeps its advance but has width and
      // height 0, and is cached that way.
      if (w > 0 && h > 0 && Place(w, h, g.x, g.y)) {
        g.width = w;
        g.height = h;
        // Fetched after Place, which may have swapped in a larger image, so px.width is the
        // current row stride.
        ImageData& px = atlas_->MutablePixels();
        for (int row = 0; row < h; ++row)
          for (int col = 0; col < w; ++col)
            px.rgba[(static_cast<size_t>(g.y + row) * px.width + g.x + col) * 4 + 3] =
                slot->bitmap.buffer[row * slot->bitmap.pitch + col];
        atlas_->MarkChanged();
      }
    }
  }
  if (cp == U'\n') g.advance = 0;
  // Map nodes do not move, so the returned reference survives later insertions.
  return glyphs_.emplace(key, g).first->second;
}

}  // namespace engine
