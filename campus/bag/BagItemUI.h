#pragma once

#include <optional>

#include "campus/bag/ItemData_SO.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Veltric {

// The item view of one slot: icon, count and name of the item it shows, or the empty look.
// Its widgets are the children "itemIcon", "itemCount", "itemName" and, when present, "bg" and
// "defaultIcon". It holds only what it shows; every redraw comes from the saved role.
class BagItemUI : public engine::Component {
 public:
  int Index = -1;  // slot in its list; set by the container's refresh

  void SetItemUI(const std::optional<ItemData_SO>& data, int itemAmount);
  void Setdefault(bool isShow);
  const std::optional<ItemData_SO>& GetItem() const { return itemData; }
  void SetItem(std::optional<ItemData_SO> data) { itemData = std::move(data); }
  bool HasItem() const { return itemData.has_value() && itemData->itemId != 0; }

  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<BagItemUI>(*this); }

 private:
  std::optional<ItemData_SO> itemData;

  template <class T>
  T* Widget(const char* name) const;
};

}  // namespace Veltric
