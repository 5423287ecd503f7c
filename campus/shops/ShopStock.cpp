/*
 * Keeps the shops' goods and sold slots in the save store. Bookstore and supermarket goods are
 * drawn at random and then read back, so reopening a shop shows the same goods, while the cake
 * shop reads the item table each time. Sold lists hold slot numbers and not goods, which is why a
 * supermarket redraw empties its list too: old numbers would mark the new goods as sold.
 */
#include "campus/shops/ShopStock.h"

#include <algorithm>

#include "core/rules/ToolsUtil.h"
#include "core/state/FileSaveConstKey.h"
#include "core/state/GameEnums.h"

namespace Veltric {

namespace {

using K = FileSaveConstKey;

// Ordered by shop type, so type 1 is at index 0, and in step with kShelfSizes.
constexpr std::array<const char*, 3> kShelfKeys = {K::save_keyMarkListOne, K::save_keyMarkListTwo,
                                                   K::save_keyMarkListThree};

// Positions outside the table are dropped, so the result may be shorter than count.
std::vector<BagConfigData> Draw(const std::vector<BagConfigData>& goods, int count) {
  std::vector<BagConfigData> drawn;
  for (int at : ToolsUtil::GetRandomSequence(static_cast<int>(goods.size()), count))
    if (at >= 0 && at < static_cast<int>(goods.size())) drawn.push_back(goods[at]);
  return drawn;
}

}  // namespace

std::vector<BagConfigData> ShopStock::BookStock() {
  std::vector<BagConfigData> stock = ToolsUtil::LoadDataOr<std::vector<BagConfigData>>(K::save_keyBookShowStore, {});
  // An empty stored list is treated like a missing one and leads to a new draw.
  if (!stock.empty()) return stock;
  const std::vector<BagConfigData> goods = ToolsUtil::GetItemDataByType(static_cast<int>(ShopType::BookStory));
  stock = Draw(goods, std::min(kBookSlots, static_cast<int>(goods.size())));
  ToolsUtil::SaveData(K::save_keyBookShowStore, stock);
  return stock;
}

std::vector<BagConfigData> ShopStock::CakeStock() {
  std::vector<BagConfigData> goods = ToolsUtil::GetItemDataByType(static_cast<int>(ShopType::CakeStory));
  if (goods.size() > kCakeSlots) goods.resize(kCakeSlots);
  return goods;
}

std::vector<BagConfigData> ShopStock::RandomMark(int shopType, int count) {
  const std::vector<BagConfigData> goods = ToolsUtil::GetItemDataByType(shopType);
  if (static_cast<int>(goods.size()) < count) return {};
  std::vector<BagConfigData> shelf = Draw(goods, count);
  if (shopType >= 1 && shopType <= 3) ToolsUtil::SaveData(kShelfKeys[shopType - 1], shelf);
  return shelf;
}

std::array<std::vector<BagConfigData>, 3> ShopStock::MartShelves(bool force) {
  const bool restocked = ToolsUtil::LoadDataOr<int>(K::save_keyMarkTimeDone, 0) == 1;
  std::array<std::vector<BagConfigData>, 3> shelves;
  if (force || restocked) {
    ToolsUtil::SaveData(K::save_keyMarkHaveDone, std::vector<int>{});
    for (int i = 0; i < 3; ++i) shelves[i] = RandomMark(i + 1, kShelfSizes[i]);
    // Only an ordinary restock lowers the flag. After a forced refresh it keeps its value, so a
    // flag that was up still brings a new draw at the next unforced call.
    if (!force) ToolsUtil::SaveData(K::save_keyMarkTimeDone, 0);
  } else {
    // The test is for the key and not for goods: a shelf that was stored empty stays empty until
    // the next full redraw.
    for (int i = 0; i < 3; ++i)
      shelves[i] = ToolsUtil::IsExist(kShelfKeys[i]) ? ToolsUtil::LoadData<std::vector<BagConfigData>>(kShelfKeys[i])
                                                     : RandomMark(i + 1, kShelfSizes[i]);
  }
  // RandomMark saves nothing when the table is too small, so this write is what replaces the old
  // goods then. With three goods of type 1 for four slots, the first shelf is stored empty.
  for (int i = 0; i < 3; ++i) ToolsUtil::SaveData(kShelfKeys[i], shelves[i]);
  return shelves;
}

std::vector<int> ShopStock::SoldList(const char* key) { return ToolsUtil::LoadDataOr<std::vector<int>>(key, {}); }

void ShopStock::MarkSold(const char* key, int slot) {
  std::vector<int> sold = SoldList(key);
  sold.push_back(slot);
  ToolsUtil::SaveData(key, sold);
}

std::string ShopStock::RestockText() {
  // A count of 0 picks 十二月 and 3 picks 九月; a stored 7 is read as 3, which keeps the index inside
  // the four months.
  const int index = std::clamp(ToolsUtil::LoadDataOr<int>(K::save_keyMarkCount, 0), 0, 3);
  return std::string("下次进货时间 ") + kRestockMonths[index];
}

}  // namespace Veltric
