/*
 * Keeps the material rows in step with their scene objects: Add clones the template, Remove takes
 * a row out, and both renumber the rows, select the first and refresh the count. The rows are
 * plain pointers to components that live in the scene. Bind must run before Add, which uses the
 * template and the row maker.
 */
#include "academics/thesis/MaterialList.h"

#include "engine/app/App.h"
#include "engine/text/Numbers.h"

namespace Veltric {

void MaterialList::Bind(engine::GameObject* content, engine::GameObject* rowTemplate, engine::Text* countLabel,
                        MakeRow component) {
  content_ = content;
  template_ = rowTemplate;
  count_ = countLabel;
  component_ = std::move(component);
}

std::vector<MatChaLunData> MaterialList::Materials() const {
  std::vector<MatChaLunData> materials;
  for (const LibaryItem* row : rows_) materials.push_back(row->curData);
  return materials;
}

void MaterialList::Add(const std::vector<MatChaLunData>& materials) {
  engine::Scene& scene = engine::App::Current().scene();
  for (const MatChaLunData& material : materials) {
    engine::GameObject* made = scene.Instantiate(*template_, content_);
    LibaryItem* row = component_(*made);
    if (!row) {
      // Without a row component the clone could never be listed or removed, so it goes at once.
      scene.Destroy(made);
      continue;
    }
    made->SetActive(true);
    row->Init(material);
    rows_.push_back(row);
  }
  // Numbering comes before the selection, because the selection event carries the row's Index.
  Renumber();
  if (!rows_.empty()) rows_[0]->SetSel(true, true);
  ShowCount();
}

bool MaterialList::Remove(int index) {
  if (index < 0 || index >= size()) return false;
  // Fetched before the erase, after which this index means the next row.
  engine::GameObject* gone = rows_[index]->gameObject();
  rows_.erase(rows_.begin() + index);
  // Out of the list and out of sight now; the scene frees it at the end of the frame.
  gone->SetActive(false);
  engine::App::Current().scene().Destroy(gone);
  Renumber();
  if (!rows_.empty()) rows_[0]->SetSel(true, true);
  ShowCount();
  return true;
}

void MaterialList::Highlight(int index) {
  // Rows count from 0, so -1 matches none; send is false, so highlighting raises no selection
  // event.
  for (LibaryItem* row : rows_) row->SetSel(row->Index == index, false);
}

void MaterialList::ShowCount() {
  if (count_) count_->SetText(engine::text::FormatInt(size()) + "/" + engine::text::FormatInt(cap_));
}

void MaterialList::Renumber() {
  for (int i = 0; i < size(); ++i) rows_[i]->Index = i;
}

}  // namespace Veltric
