#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "campus/bag/BagItemType.h"

namespace Veltric {

// One bag or equipment slot; itemId 0 marks an empty slot.
struct ItemData_SO {
  int itemId = 0;
  std::string itemName;
  std::string itemIcon;
  int itemCount = 0;
  BagItemType itemType = BagItemType::Importance;
  std::string desc;
  bool stackable = false;

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(ItemData_SO, itemId, itemName, itemIcon, itemCount,
                                              itemType, desc, stackable)
};

}  // namespace Veltric
