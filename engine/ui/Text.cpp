/*
 * Turns a label's string into textured quads in three stages: Parse splits it into coloured UTF-16
 * units, Arrange gives each unit a line and a pen position, and PlaceGlyphs aligns the lines in
 * the rect and emits the quads. Each stage keeps one entry per unit, so an index means the same
 * character throughout. Layouts and the mesh are cached against their inputs, including the font's
 * atlas generation, because loading a glyph can change the atlas.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "engine/scene/GameObject.h"
#include "engine/text/Utf.h"
#include "engine/ui/Font.h"

namespace engine {

namespace {

struct Char {
  char16_t unit = 0;
  char32_t codepoint = 0;  // 0 for the second unit of a pair and for tag characters
  bool tag = false;
  Color color;
};

// Reads two digits per channel: "FF8000" gives 1, 0.502, 0 and, with no alpha pair, alpha 1. out
// is written only on success.
bool ParseHex(std::u16string_view s, Color& out) {
  if (s.size() != 6 && s.size() != 8) return false;
  unsigned long v[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < s.size() / 2; ++i) {
    char buf[3] = {static_cast<char>(s[i * 2]), static_cast<char>(s[i * 2 + 1]), 0};
    char* end = nullptr;
    v[i] = std::strtoul(buf, &end, 16);
    // strtoul stops at the first character it cannot use, so a pair such as "1G" is rejected here.
    if (end != buf + 2) return false;
  }
  out = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
  return true;
}

// Splits the text into units with the colour each one shows in.
void Parse(const std::string& text, Color base, bool rich, std::vector<Char>& out) {
  std::u16string u = text::Utf8ToUtf16(text);
  out.clear();
  out.reserve(u.size());
  // The bottom entry is the label's own colour and is never popped, so a stray closing tag changes
  // nothing and back() stays valid.
  std::vector<Color> stack{base};
  for (size_t i = 0; i < u.size(); ++i) {
    if (rich && u[i] == u'<') {
      size_t close = u.find(u'>', i);
      if (close != std::u16string::npos) {
        std::u16string_view tag(u.data() + i + 1, close - i - 1);
        bool known = false;
        Color c;
        // 7 is the length of "color=#". A tag that fails to parse is not marked known, and its
        // characters are then shown as ordinary text.
        if (tag.starts_with(u"color=#") && ParseHex(tag.substr(7), c)) {
          stack.push_back(c);
          known = true;
        } else if (tag == u"/color") {
          if (stack.size() > 1) stack.pop_back();
          known = true;
        }
        if (known) {
          // Tag characters stay in the output with codepoint 0: they take no width, yet still hold
          // their place in the index.
          for (size_t k = i; k <= close; ++k) out.push_back({u[k], 0, true, stack.back()});
          i = close;
          continue;
        }
      }
    }
    Char ch{u[i], u[i], false, stack.back()};
    // Joins a surrogate pair: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The first
    // unit carries the whole codepoint and the second gets 0, so the glyph is drawn once. A lone
    // surrogate falls through as its own codepoint.
    if (u[i] >= 0xD800 && u[i] < 0xDC00 && i + 1 < u.size() && u[i + 1] >= 0xDC00 && u[i + 1] < 0xE000) {
      ch.codepoint = 0x10000 + ((static_cast<char32_t>(u[i]) - 0xD800) << 10) + (u[i + 1] - 0xDC00);
      out.push_back(ch);
      out.push_back({u[++i], 0, true, stack.back()});
      continue;
    }
    out.push_back(ch);
  }
}

// Rebuilt in place while no copy of the label shares it.
template <class T>
T& Fresh(std::shared_ptr<T>& p) {
  // A shared object is replaced, not edited, so the other holders keep their old contents. The
  // caller must refill every field, since a reused object still has its previous values.
  if (!p || p.use_count() > 1) p = std::make_shared<T>();
  return *p;
}

// Shared by all labels, so two builds never get the same id and Mesh can recognise its layout by
// id alone. Ids start at 1, which leaves 0 for a mesh with no layout.
uint64_t g_nextLayoutId = 0;

}  // namespace

struct Text::Layout {
  uint64_t id = 0;  // new at every build
  // What it was built from.
  std::string text;
  int fontSize = 0;
  float lineSpacing = 0;
  bool richText = false;
  Color color;
  float maxWidth = 0;  // 0 when not wrapping
  uint64_t fontGeneration = 0;

  std::vector<Char> chars;
  std::vector<float> penX;      // per char, within its line
  std::vector<int> lineOf;      // per char
  std::vector<float> lineWidth;
  float lineHeight = 0;
  float height() const { return lineHeight * static_cast<float>(lineWidth.size()); }
};

struct Text::Mesh {
  uint64_t layoutId = 0;
  Rect rect;
  TextAnchor alignment;
  uint64_t fontGeneration;  // glyph uvs depend on the atlas size
  bool kept = false;        // quads hold the mesh
  std::vector<UIVertex> quads;
};

std::shared_ptr<Texture> Text::mainTexture() const { return Font::Default().atlas(); }

std::shared_ptr<const Text::Layout> Text::Arrange(float maxWidth, bool wrapLines) {
  Font& font = Font::Default();
  // Without wrapping the width has no effect, so it is zeroed to let calls with different widths
  // hit the same cache entry.
  if (!wrapLines) maxWidth = 0;
  // Separate slots keep preferredWidth, which lays out unwrapped, from evicting the wrapped layout
  // used for drawing.
  std::shared_ptr<Layout>& cached = layouts_[wrapLines ? 1 : 0];
  Color c = drawColor();
  if (cached && cached->text == text_ && cached->fontSize == fontSize && cached->lineSpacing == lineSpacing &&
      cached->richText == richText && cached->color == c && cached->maxWidth == maxWidth &&
      cached->fontGeneration == font.atlasGeneration())
    return cached;
  Layout& l = Fresh(cached);
  // NaN compares unequal even to itself, so a build cut short by an exception is not reused.
  l.maxWidth = std::numeric_limits<float>::quiet_NaN();  // matches nothing until the build completes
  l.id = ++g_nextLayoutId;
  l.text = text_;
  l.fontSize = fontSize;
  l.lineSpacing = lineSpacing;
  l.richText = richText;
  l.color = c;
  Parse(text_, c, richText, l.chars);
  l.lineHeight = font.LineHeight(fontSize) * lineSpacing;
  l.penX.resize(l.chars.size());
  l.lineOf.resize(l.chars.size());
  l.lineWidth.assign(1, 0);
  size_t lineStart = 0;
  float pen = 0;
  auto advance = [&](const Char& c) { return c.codepoint && c.codepoint != U'\n' ? font.GetGlyph(c.codepoint, fontSize).advance : 0.0f; };
  for (size_t i = 0; i < l.chars.size(); ++i) {
    const Char& c = l.chars[i];
    if (c.codepoint == U'\n') {
      l.penX[i] = pen;
      l.lineOf[i] = static_cast<int>(l.lineWidth.size()) - 1;
      l.lineWidth.back() = pen;
      l.lineWidth.push_back(0);
      pen = 0;
      lineStart = i + 1;
      continue;
    }
    float a = advance(c);
    // The 0.01 absorbs rounding when the rect is exactly as wide as the text. pen > 0 lets a
    // character wider than the rect stay on a line of its own without an empty line before it.
    // Spaces may overhang the edge and so do not start a wrapped line.
    if (wrapLines && pen + a > maxWidth + 0.01f && pen > 0 && c.codepoint != U' ') {
      // Break after the last space of the line when there is one, else before this character.
      size_t breakAt = i;
      // With "aa bb", advances of 10 and maxWidth 45, the last b would end at 50. The search finds
      // the space at index 2, so breakAt is 3, the first line is 30 wide, and the first b moves to
      // pen 0 on the next line.
      for (size_t k = i; k > lineStart; --k)
        if (l.chars[k - 1].codepoint == U' ') {
          breakAt = k;
          break;
        }
      // penX[i] is not set yet when the break falls right before this character, so pen stands in
      // for it.
      float width = breakAt == i ? pen : l.penX[breakAt];
      l.lineWidth.back() = width;
      l.lineWidth.push_back(0);
      pen = 0;
      for (size_t k = breakAt; k < i; ++k) {
        l.penX[k] = pen;
        l.lineOf[k] = static_cast<int>(l.lineWidth.size()) - 1;
        pen += advance(l.chars[k]);
      }
      lineStart = breakAt;
    }
    l.penX[i] = pen;
    l.lineOf[i] = static_cast<int>(l.lineWidth.size()) - 1;
    pen += a;
  }
  l.lineWidth.back() = pen;
  l.fontGeneration = font.atlasGeneration();  // after the glyphs this layout loaded
  l.maxWidth = maxWidth;
  return cached;
}

float Text::preferredWidth() {
  auto l = Arrange(0, false);
  return l->lineWidth.empty() ? 0 : *std::max_element(l->lineWidth.begin(), l->lineWidth.end());
}

float Text::preferredHeight() { return Arrange(transform().rect().width, wrap)->height(); }

bool Text::MeshSourceChanged() {
  bool changed = source_.Changed(
      {textVersion_, fontSize, alignment, lineSpacing, wrap, richText, Font::Default().atlasGeneration()});
  // A derived class may draw from state that Source does not list, so it always counts as changed.
  return changed || !IsExactly<Text>();
}

void Text::OnPopulateMesh(std::vector<UIVertex>& quads) {
  Rect r = meshRect();
  std::shared_ptr<const Layout> layout = Arrange(r.width, wrap);
  // The generation before the glyphs are placed: an atlas that grows meanwhile rebuilds next time.
  const uint64_t generation = Font::Default().atlasGeneration();
  const bool repeat = mesh_ && mesh_->layoutId == layout->id && mesh_->rect == r && mesh_->alignment == alignment &&
                      mesh_->fontGeneration == generation;
  // For unchanged inputs, the first call builds, the second builds and stores, and later ones copy
  // the stored quads.
  if (repeat && mesh_->kept) {
    quads.insert(quads.end(), mesh_->quads.begin(), mesh_->quads.end());
    return;
  }
  // The caller's vector may already hold quads; only those added from here on belong to this mesh.
  const size_t first = quads.size();
  PlaceGlyphs(*layout, r, quads);
  // Kept once the same mesh is asked for twice (mesh modifiers ask every frame), so a label
  // that changes writes no second copy.
  Mesh& m = Fresh(mesh_);
  m.layoutId = layout->id;
  m.rect = r;
  m.alignment = alignment;
  m.fontGeneration = generation;
  m.kept = repeat;
  if (repeat)
    m.quads.assign(quads.begin() + static_cast<std::ptrdiff_t>(first), quads.end());
  else
    m.quads.clear();
}

void Text::PlaceGlyphs(const Layout& l, Rect r, std::vector<UIVertex>& quads) const {
  Font& font = Font::Default();
  quads.reserve(quads.size() + l.chars.size() * 4);
  int a = static_cast<int>(alignment);
  // TextAnchor runs row by row, three to a row: MiddleRight is 5, giving column 2 and row 1.
  int column = a % 3, row = a / 3;
  float top = r.y + r.height;
  if (row == 1) top = r.y + r.height / 2 + l.height() / 2;
  if (row == 2) top = r.y + l.height();
  // Extra line spacing is split evenly above and below the text: a font line of 20 with spacing
  // 1.5 makes 30, so the baseline drops by 5.
  float ascent = font.Ascender(fontSize) + (l.lineHeight - font.LineHeight(fontSize) * 1.0f) / 2;
  for (size_t i = 0; i < l.chars.size(); ++i) {
    const Char& c = l.chars[i];
    float lineW = l.lineWidth[l.lineOf[i]];
    float x0 = r.x;
    if (column == 1) x0 = r.x + (r.width - lineW) / 2;
    if (column == 2) x0 = r.x + r.width - lineW;
    float baseline = top - l.lineHeight * static_cast<float>(l.lineOf[i]) - ascent;
    float penX = x0 + l.penX[i];
    // Units without a visible glyph keep this zero-size quad, so quad i still belongs to unit i.
    Rect pos{penX, baseline, 0, 0};
    Rect uv{0, 0, 0, 0};
    if (!c.tag && c.codepoint && c.codepoint != U'\n') {
      const Glyph& g = font.GetGlyph(c.codepoint, fontSize);
      if (g.width > 0) {
        pos = {penX + g.bearingX, baseline + g.bearingY - static_cast<float>(g.height), static_cast<float>(g.width),
               static_cast<float>(g.height)};
        uv = font.GlyphUv(g);
      }
    }
    AddQuad(quads, pos, uv, c.color);
  }
}

}  // namespace engine
