#pragma once

#include <functional>
#include <vector>

#include "academics/thesis/LibaryItem.h"
#include "academics/thesis/ThesisMaterialRecords.h"
#include "engine/ui/Text.h"

namespace Veltric {

// The list of stored materials shared by the library and the study room: rows made from a
// template under a container, numbered by position; adding or removing selects row 0.
class MaterialList {
 public:
  using MakeRow = std::function<LibaryItem*(engine::GameObject& made)>;

  void Bind(engine::GameObject* content, engine::GameObject* rowTemplate, engine::Text* countLabel, MakeRow component);
  void SetCap(int cap) { cap_ = cap; }
  int cap() const { return cap_; }
  int size() const { return static_cast<int>(rows_.size()); }
  const std::vector<LibaryItem*>& rows() const { return rows_; }
  std::vector<MatChaLunData> Materials() const;

  void Add(const std::vector<MatChaLunData>& materials);
  // Removes the row of that index at once; false when there is none.
  bool Remove(int index);
  // Highlights exactly the rows of that index (none for -1).
  void Highlight(int index);
  void ShowCount();

 private:
  engine::GameObject* content_ = nullptr;
  engine::GameObject* template_ = nullptr;
  engine::Text* count_ = nullptr;
  MakeRow component_;
  std::vector<LibaryItem*> rows_;
  int cap_ = 10;

  void Renumber();
};

}  // namespace Veltric
