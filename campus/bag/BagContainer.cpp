/*
 * Finds the slot holders afresh from the object tree on each call and lets their order decide slot
 * numbers and the first selection.
 */
#include "campus/bag/BagContainer.h"

#include <functional>

#include "campus/bag/BagItemHolder.h"
#include "campus/bag/BagItemUI.h"
#include "campus/bag/BagManager.h"
#include "engine/scene/GameObject.h"

namespace Veltric {

std::vector<BagItemHolder*> BagContainer::itemHolders() const {
  std::vector<BagItemHolder*> holders;
  std::function<void(engine::GameObject*)> walk = [&](engine::GameObject* o) {
    for (size_t i = 0; i < o->childCount(); ++i) {
      engine::GameObject* child = o->child(i);
      // The walk does not go below a holder, so a nested holder gets no number.
      if (auto* holder = child->GetComponent<BagItemHolder>()) holders.push_back(holder);
      else walk(child);
    }
  };
  walk(gameObject());
  return holders;
}

void BagContainer::RefreshUI() {
  const std::vector<BagItemHolder*> holders = itemHolders();
  for (size_t p = 0; p < holders.size(); ++p) {
    // Index comes first because UpdateItem reads it. A holder without a view still uses up its
    // number, so later slots keep theirs.
    if (BagItemUI* view = holders[p]->itemUI()) view->Index = static_cast<int>(p);
    holders[p]->UpdateItem();
  }
}

void BagContainer::SetFirstSelect() {
  for (BagItemHolder* holder : itemHolders())
    if (BagItemUI* view = holder->itemUI(); view && view->HasItem()) {
      BagManager::Instance().UpdateSelectItem(view, holder);
      return;
    }
}

}  // namespace Veltric
