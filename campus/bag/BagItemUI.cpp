/*
 * Draws one item entry into the slot's named child widgets, or blanks them when there is nothing
 * to show. Texts and picture come from the item's config row, not from the entry's own name and
 * icon fields.
 */
#include "campus/bag/BagItemUI.h"

#include "campus/bag/BagManager.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/ConstValue.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Veltric {

template <class T>
T* BagItemUI::Widget(const char* name) const {
  // Looked up by name on each call; a missing child gives null, which the callers test.
  engine::GameObject* o = gameObject()->Find(name);
  return o ? o->GetComponent<T>() : nullptr;
}

void BagItemUI::SetItemUI(const std::optional<ItemData_SO>& data, int itemAmount) {
  // Stored before the row is looked up, so an entry without a config row is drawn empty while
  // HasItem still reports it.
  itemData = data;
  auto* icon = Widget<engine::Image>("itemIcon");
  const BagConfigData* row = data && itemAmount > 0 ? BagManager::Instance().GetItemConfigById(data->itemId) : nullptr;
  if (!row) {
    if (icon) icon->gameObject()->SetActive(false);
    if (auto* count = Widget<engine::Text>("itemCount")) count->SetText("");
    if (auto* name = Widget<engine::Text>("itemName")) name->SetText("");
    Setdefault(true);
    return;
  }
  if (icon) {
    ToolsUtil::SetSprite(icon, ConstValue::ItemIconAtlas, row->image, true);
    icon->gameObject()->SetActive(true);
  }
  if (auto* count = Widget<engine::Text>("itemCount")) count->SetText(engine::text::FormatInt(itemAmount));
  if (auto* name = Widget<engine::Text>("itemName")) name->SetText(row->name);
  Setdefault(false);
}

void BagItemUI::Setdefault(bool isShow) {
  if (auto* bg = Widget<engine::Image>("bg")) bg->SetEnabled(isShow);
  if (engine::GameObject* icon = gameObject()->Find("defaultIcon")) icon->SetActive(isShow);
}

}  // namespace Veltric
