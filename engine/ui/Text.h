#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Font;

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// A label. Rich text understands <color=#RRGGBB> and <color=#RRGGBBAA> with </color>; a tag
// left open colours the rest of the text. The mesh holds one quad per UTF-16 unit of the text
// as written, in order: line breaks, spaces and the characters of tags get zero-size quads, so
// modifiers can find a character's quad by its index. The UI is drawn every frame, so the last
// layouts and mesh are kept and reused while nothing they depend on has changed.
class Text : public Graphic {
 public:
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1;
  bool wrap = true;  // wrap at the rect's width; false lets lines overflow
  bool richText = true;

  const std::string& text() const { return text_; }
  void SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    ++textVersion_;
  }

  std::shared_ptr<Texture> mainTexture() const override;
  // Size the text takes unwrapped (width) and wrapped at the rect's width (height).
  float preferredWidth();
  float preferredHeight();

  std::unique_ptr<Component> Clone() const override { return std::make_unique<Text>(*this); }
  bool MeshSourceChanged() override;

 protected:
  void OnPopulateMesh(std::vector<UIVertex>& quads) override;

 private:
  std::string text_;
  uint64_t textVersion_ = 0;
  struct Source {
    uint64_t textVersion;
    int fontSize;
    TextAnchor alignment;
    float lineSpacing;
    bool wrap, richText;
    uint64_t fontGeneration;  // glyph uvs move when the atlas grows
    bool operator==(const Source&) const = default;
  };
  MeshSource<Source> source_;
  struct Layout;
  struct Mesh;
  // A copy of the label shares them; each is built again in place only while this label alone
  // holds it, so a label that changes every frame reuses its buffers.
  std::shared_ptr<Layout> layouts_[2];  // unwrapped, wrapped
  std::shared_ptr<Mesh> mesh_;
  std::shared_ptr<const Layout> Arrange(float maxWidth, bool wrapLines);
  void PlaceGlyphs(const Layout& l, Rect r, std::vector<UIVertex>& quads) const;
};

}  // namespace engine
