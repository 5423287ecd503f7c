/*
 * Pairs an item's property ids with their amounts, checking both columns before converting either.
 * Parse runs the same two checks that a table validator can call one by one, so both agree on what
 * is malformed.
 */
#include "core/rules/ItemPropPairs.h"

#include <string>

#include "core/tables/CellNumbers.h"

namespace Veltric {

namespace {

// Only the first element decides, so a list of "" and "5" counts as having no pairs.
bool HasPairs(const BagConfigData& item) { return !item.prop.empty() && !item.prop.front().empty(); }

engine::Status Fault(const BagConfigData& item, size_t pair, const std::string& what) {
  return engine::Status::Fail(engine::ErrorCode::Format, "物品 " + std::to_string(item.ID) + " 的第 " +
                                                              std::to_string(pair + 1) + " 对属性" + what);
}

}  // namespace

engine::Status ItemPropPairs::CheckIds(const BagConfigData& item) {
  if (!HasPairs(item)) return engine::Status::Ok();
  for (size_t i = 0; i < item.prop.size(); ++i)
    if (!ParseCellInt(item.prop[i])) return Fault(item, i, "编号 \"" + item.prop[i] + "\" 不是整数");
  return engine::Status::Ok();
}

engine::Status ItemPropPairs::CheckAmounts(const BagConfigData& item) {
  if (!HasPairs(item)) return engine::Status::Ok();
  for (size_t i = 0; i < item.prop.size(); ++i) {
    // The prop list sets the number of pairs: two ids with one amount fail at pair 2, while
    // surplus amounts are ignored.
    if (i >= item.effect.size()) return Fault(item, i, "没有数值");
    if (!ParseCellInt(item.effect[i])) return Fault(item, i, "数值 \"" + item.effect[i] + "\" 不是整数");
  }
  return engine::Status::Ok();
}

engine::Result<std::vector<ItemPropPair>> ItemPropPairs::Parse(const BagConfigData& item) {
  if (engine::Status ids = CheckIds(item); !ids) return ids;
  if (engine::Status amounts = CheckAmounts(item); !amounts) return amounts;
  std::vector<ItemPropPair> pairs;
  if (!HasPairs(item)) return pairs;
  // Both checks have passed, so each id has an amount and both optionals hold a value.
  for (size_t i = 0; i < item.prop.size(); ++i)
    pairs.push_back({*ParseCellInt(item.prop[i]), *ParseCellInt(item.effect[i])});
  return pairs;
}

}  // namespace Veltric
