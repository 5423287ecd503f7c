/*
 * Cuts rich text to a number of visible letter units and keeps the markup balanced. Walk splits
 * the text into tags and letters for both the constructor, which counts the units, and Prefix,
 * which copies pieces until the budget is spent. Sharing that scan keeps the total and the cuts in
 * agreement on what a letter is.
 */
#include "engine/tween/RichTextReveal.h"

#include <vector>

#include "engine/text/Utf.h"

namespace engine {

namespace {

// A length of 0 means "not a tag"; closing may already be set by then, so length is the field to
// test first.
struct Tag {
  bool closing = false;
  std::string name;
  size_t length = 0;  // bytes, brackets included
};

bool IsTagName(std::string_view name) { return name == "color" || name == "b" || name == "i" || name == "size"; }

// A markup tag starting at text[pos] == '<', or a tag of length 0 when the '<' is a letter.
Tag ReadTag(std::string_view text, size_t pos) {
  Tag tag;
  size_t close = text.find('>', pos);
  if (close == std::string_view::npos) return tag;
  std::string_view inner = text.substr(pos + 1, close - pos - 1);
  if (!inner.empty() && inner[0] == '/') {
    tag.closing = true;
    inner.remove_prefix(1);
    if (!IsTagName(inner)) return tag;
    tag.name = std::string(inner);
  } else {
    size_t eq = inner.find('=');
    std::string_view name = inner.substr(0, eq);
    if (!IsTagName(name)) return tag;
    // Value tags need a value; plain tags take none.
    bool wantsValue = name == "color" || name == "size";
    // Turns down "<b=1>", "<color>" and "<color=>", whose '<' then counts as a letter. The value
    // itself is not checked.
    if (wantsValue != (eq != std::string_view::npos) || (wantsValue && eq + 1 >= inner.size())) return tag;
    tag.name = std::string(name);
  }
  tag.length = close - pos + 1;
  return tag;
}

// Calls back with byte offsets, in text order, until a callback returns false. Each tag or letter
// takes at least one byte, so the loop ends.
template <class OnTag, class OnLetter>
void Walk(std::string_view text, OnTag&& onTag, OnLetter&& onLetter) {
  size_t pos = 0;
  while (pos < text.size()) {
    if (text[pos] == '<') {
      Tag tag = ReadTag(text, pos);
      if (tag.length > 0) {
        if (!onTag(tag, pos)) return;
        pos += tag.length;
        continue;
      }
    }
    const text::Utf8Character letter = text::FirstCharacter(text.substr(pos));
    if (!onLetter(pos, letter.bytes, letter.utf16Units)) return;
    pos += letter.bytes;
  }
}

}  // namespace

RichTextReveal::RichTextReveal(std::string text) : text_(std::move(text)) {
  Walk(text_, [](const Tag&, size_t) { return true; },
       [this](size_t, size_t, size_t units) {
         letterUnits_ += units;
         return true;
       });
}

// For "<b>ab</b>c", 1 unit gives "<b>a" plus the added "</b>"; 2 units give "<b>ab</b>", since the
// closer is still taken after the last letter and the walk stops at "c".
std::string RichTextReveal::Prefix(size_t units) const {
  if (units >= letterUnits_) return text_;
  std::string out;
  std::vector<std::string> open;
  size_t shown = 0;
  bool full = units == 0;  // the letter budget is spent: only closing tags may follow
  Walk(
      text_,
      [&](const Tag& tag, size_t pos) {
        if (tag.closing) {
          if (!open.empty() && open.back() == tag.name) {
            open.pop_back();
            out.append(text_, pos, tag.length);
          } else if (!full) {
            out.append(text_, pos, tag.length);  // a stray closer is kept as written
          }
          return true;
        }
        // Stopping here avoids an empty pair of tags after the last shown letter.
        if (full) return false;
        open.push_back(tag.name);
        out.append(text_, pos, tag.length);
        return true;
      },
      [&](size_t pos, size_t bytes, size_t letterUnits) {
        if (full || shown + letterUnits > units) return false;
        out.append(text_, pos, bytes);
        shown += letterUnits;
        full = shown == units;
        return true;
      });
  // Innermost first, so that "<b><i>x" is closed with "</i></b>".
  for (auto it = open.rbegin(); it != open.rend(); ++it) out += "</" + *it + ">";
  return out;
}

}  // namespace engine
