#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Letter-by-letter reveal of rich text. Letters are counted in UTF-16 units, as the game counts
// text lengths; markup tags (<color=#RRGGBB>, <b>, <i>, <size=N> and their closing tags) are not
// letters and are never cut: a prefix carries each tag whole and closes the tags still open, so
// it is valid markup on its own.
class RichTextReveal {
 public:
  explicit RichTextReveal(std::string text);

  const std::string& text() const { return text_; }
  // UTF-16 units of the visible letters (tags left out).
  size_t letterUnits() const { return letterUnits_; }
  // The text with the first `units` letter units shown; a 2-unit letter that does not fit
  // is left out whole. At letterUnits() or more, the text exactly as given.
  std::string Prefix(size_t units) const;

 private:
  std::string text_;
  size_t letterUnits_ = 0;
};

}  // namespace engine
