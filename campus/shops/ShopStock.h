#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/tables/ItemRecords.h"

namespace Veltric {

// What the one-item shops have on their shelves and what of it is sold, in the save store.
// Sold lists hold slot numbers; the end-of-turn settlement empties them and deletes the drawn
// stock, and the next opening draws again.
class ShopStock {
 public:
  static constexpr int kBookSlots = 5;
  static constexpr int kCakeSlots = 5;
  static constexpr std::array<int, 3> kShelfSizes = {4, 3, 3};
  static constexpr std::array<const char*, 4> kRestockMonths = {"十二月", "三月", "六月", "九月"};

  // The bookstore's stock: as stored, or five goods drawn (all of them, in drawn order, when the
  // table has fewer) and saved.
  static std::vector<BagConfigData> BookStock();
  // The cake shop's: the first goods of the table, never saved.
  static std::vector<BagConfigData> CakeStock();
  // The supermarket's three shelves; drawn anew (with an empty sold list) when forced or when
  // the restock flag is up, else as stored, a missing shelf drawn alone. All three are saved.
  static std::array<std::vector<BagConfigData>, 3> MartShelves(bool force);
  // `count` distinct goods of the supermarket's shop type 1 to 3, saved as that shelf; none
  // (and nothing saved) when the table has fewer.
  static std::vector<BagConfigData> RandomMark(int shopType, int count);

  static std::vector<int> SoldList(const char* key);
  static void MarkSold(const char* key, int slot);
  // "下次进货时间 " and the month of the next restock; an index outside 0 to 3 is clamped.
  static std::string RestockText();
};

}  // namespace Veltric
