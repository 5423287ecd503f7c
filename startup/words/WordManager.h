#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/App.h"

namespace Veltric {

// The name word filter: a character tree of the words in the text asset "sensitive_words"
// (separated by "、"). Printable ASCII inside a name is skipped while matching, so letters or
// digits put between the characters of a word do not hide it.
class WordManager : public engine::AppService {
 public:
  static constexpr const char* kAsset = "sensitive_words";

  explicit WordManager(engine::App&) {}
  static WordManager& Instance() { return engine::App::Current().Service<WordManager>(); }

  // Loads the asset once; a byte-order mark and line breaks in the file are not part of any word.
  void Init();
  // Builds the filter from a word list text (tests, and Init).
  void InitFromText(const std::string& text);

  bool BoolCheckAndReplace(const std::string& text) const;
  std::string StringCheckAndReplace(const std::string& text) const;
  // Length, in UTF-16 units, of the match starting at `begin`; 0 when none.
  int SensitiveWordsLength(const std::u16string& text, std::size_t begin) const;

  const std::vector<std::string>& filterList() const { return filterList_; }

 private:
  struct Node {
    bool isEnd = false;
    std::map<char16_t, std::unique_ptr<Node>> children;
  };
  std::vector<std::string> filterList_;
  Node root_;

  void InitFilter();
};

}  // namespace Veltric
