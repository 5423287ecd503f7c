/*
 * Finds listed words in text and masks them with asterisks. Loading splits the word list at its
 * separator and builds a tree with one UTF-16 unit per level, where isEnd marks a word's last
 * unit. Both checks convert their text to UTF-16 and try a match from each position in turn; one
 * stops at the first hit, the other masks it and moves on. Until a list is loaded the tree is
 * empty and nothing matches.
 */
#include "startup/words/WordManager.h"

#include "engine/assets/AssetStore.h"
#include "engine/base/Log.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf.h"

namespace Veltric {

namespace {

constexpr const char* kSeparator = "、";  // U+3001
constexpr const char* kBom = "\xEF\xBB\xBF";

// Covers ASCII from '!' to '}'; the space (32) and '~' (126) lie outside and do break a match.
bool Skipped(char16_t c) { return c >= 33 && c <= 125; }

}  // namespace

void WordManager::Init() {
  auto text = engine::App::Current().Service<engine::AssetStore>().LoadText(kAsset);
  if (!text) {
    engine::Log::Error("word filter: the asset ", kAsset, " is missing; names are not filtered");
    return;
  }
  InitFromText(*text);
}

void WordManager::InitFromText(const std::string& raw) {
  std::string text = raw.rfind(kBom, 0) == 0 ? raw.substr(3) : raw;
  // Line breaks are removed, not treated as separators, so a word may run across two lines of the
  // asset.
  text = engine::text::ReplaceAll(engine::text::ReplaceAll(text, "\r", ""), "\n", "");
  filterList_.clear();
  std::size_t start = 0;
  const std::string separator = kSeparator;
  while (true) {
    std::size_t at = text.find(separator, start);
    // The last piece has no separator after it and runs to the end. An empty piece is stored too,
    // but adds no node to the tree.
    filterList_.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + separator.size();
  }
  InitFilter();
}

void WordManager::InitFilter() {
  root_.children.clear();
  for (const std::string& word : filterList_) {
    std::u16string units = engine::text::Utf8ToUtf16(word);
    Node* node = &root_;
    for (std::size_t i = 0; i < units.size(); ++i) {
      // Words with a common beginning share nodes; a new one is made only where they part.
      auto& child = node->children[units[i]];
      if (!child) child = std::make_unique<Node>();
      if (i + 1 == units.size()) child->isEnd = true;
      node = child.get();
    }
  }
}

// Returns the matched length in UTF-16 units from begin, or 0. Skipped characters count towards
// it: with the word "大学", the text "大1学" gives 3, as k has reached 3 at the last character.
int WordManager::SensitiveWordsLength(const std::u16string& text, std::size_t begin) const {
  int length = 0;
  const Node* node = &root_;
  for (std::size_t i = begin, k = 1; i < text.size(); ++i, ++k) {
    if (Skipped(text[i])) continue;
    auto it = node->children.find(text[i]);
    if (it == node->children.end()) break;
    // A word ends here: remember its length and keep walking from the same level.
    if (it->second->isEnd)
      length = static_cast<int>(k);
    else
      node = it->second.get();
  }
  return length;
}

bool WordManager::BoolCheckAndReplace(const std::string& text) const {
  std::u16string units = engine::text::Utf8ToUtf16(text);
  for (std::size_t begin = 0; begin < units.size();) {
    int length = SensitiveWordsLength(units, begin);
    if (length > 0) return true;
    ++begin;
  }
  return false;
}

std::string WordManager::StringCheckAndReplace(const std::string& text) const {
  std::u16string units = engine::text::Utf8ToUtf16(text);
  for (std::size_t begin = 0; begin < units.size();) {
    int length = SensitiveWordsLength(units, begin);
    if (length > 0) {
      for (int i = 0; i < length; ++i) units[begin + i] = u'*';
      // Continues after the masked stretch, so the asterisks are not scanned again and "大1学"
      // becomes "***".
      begin += length;
    } else {
      ++begin;
    }
  }
  return engine::text::Utf16ToUtf8(units);
}

}  // namespace Veltric
