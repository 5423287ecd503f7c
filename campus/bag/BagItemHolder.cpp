/*
 * Ties one slot to the saved role: the slot's kind picks the list, its view's Index picks the
 * entry, and taps and use are passed on to BagManager.
 */
#include "campus/bag/BagItemHolder.h"

#include "campus/bag/BagItemUI.h"
#include "campus/bag/BagManager.h"
#include "core/rules/ToolsUtil.h"
#include "engine/scene/GameObject.h"

namespace Veltric {

BagItemUI* BagItemHolder::itemUI() const { return gameObject()->GetComponentInChildren<BagItemUI>(true); }

bool BagItemHolder::IsEquipment() const {
  const int kind = static_cast<int>(itemType);
  return kind >= static_cast<int>(BagItemType::Shirt) && kind <= static_cast<int>(BagItemType::Hat);
}

void BagItemHolder::UpdateItem() {
  BagItemUI* view = itemUI();
  if (!view) return;
  // list refers into the role, so role has to stay in scope until the entry has been drawn.
  const auto role = ToolsUtil::SharedRole();
  const auto& list = IsEquipment() ? role->equpiList : role->BagDataList;
  if (!IsEquipment() && itemType != BagItemType::BAG) return;
  // An Index still at -1, one past the end of the list and an entry with itemId 0 all give the
  // empty look.
  if (view->Index < 0 || static_cast<size_t>(view->Index) >= list.size() || BagManager::IsEmpty(list[static_cast<size_t>(view->Index)])) {
    view->SetItemUI(std::nullopt, 0);
    return;
  }
  const ItemData_SO& entry = list[static_cast<size_t>(view->Index)];
  view->SetItemUI(entry, entry.itemCount);
}

void BagItemHolder::UseItem() {
  if (BagItemUI* view = itemUI(); view && view->HasItem() && itemType == BagItemType::BAG)
    BagManager::Instance().UseItem(view->Index);
}

void BagItemHolder::OnPointerClick(engine::PointerEventData& e) {
  BagItemUI* view = itemUI();
  // Only odd click counts select, so the second tap of a double click is ignored.
  if (!view || !view->HasItem() || e.clickCount % 2 == 0 || itemType != BagItemType::BAG) return;
  BagManager::Instance().UpdateSelectItem(view, this);
}

}  // namespace Veltric
