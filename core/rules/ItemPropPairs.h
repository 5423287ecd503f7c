#pragma once

#include <vector>

#include "core/tables/ItemRecords.h"
#include "engine/base/Status.h"

namespace Veltric {

struct ItemPropPair {
  int id = 0;      // a variable id
  int amount = 0;  // a whole number
};

// The effect pairs of an item row: the ids of its `prop` list with the amounts of its `effect`
// list, position by position. A row whose first prop element is empty has none. A malformed
// pair is a format error (engine::ErrorCode::Format) naming the item.
class ItemPropPairs {
 public:
  static engine::Result<std::vector<ItemPropPair>> Parse(const BagConfigData& item);
  // The two halves of Parse, one per column, so a table check can name the column at fault.
  static engine::Status CheckIds(const BagConfigData& item);
  static engine::Status CheckAmounts(const BagConfigData& item);
};

}  // namespace Veltric
