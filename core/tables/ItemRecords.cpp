/*
 * Fills item, restaurant, dish and bank records from table rows, each field from a fixed column.
 * The first three require an id in column 0 and let their other numbers fall back to 0. Bank rows
 * have no id, and all their numbers have a fallback.
 */
#include "core/tables/ItemRecords.h"

#include "core/tables/RowReader.h"

namespace Veltric {

void BagConfigData::ReadData(std::string_view str) {
  const RowReader r(str);
  ID = r.Int(0);
  name = r.Text(1);
  intro = r.Text(2);
  image = r.Text(3);
  type = r.IntOr(4, 0);
  prop = r.TextList(5);
  effect = r.TextList(6);
  turnedOrImmediate = r.IntOr(7, 0);
  values = r.IntOr(8, 0);
  giftType = r.IntOr(9, 0);
  friendshipGain = r.IntOr(10, 0);
  storeType = r.IntOr(11, 0);
}

void FoodListData::ReadData(std::string_view str) {
  const RowReader r(str);
  ID = r.Int(0);
  name = r.Text(1);
  rate = r.FloatOr(2, 0.0f);
  imageID = r.Text(3);
  distance = r.Text(4);
  perppl = r.IntOr(5, 0);
  turn = r.IntOr(6, 0);
  talentRequirement = r.IntOr(7, 0);
  foodList = r.IntList(8);
}

void FoodDetailData::ReadData(std::string_view str) {
  const RowReader r(str);
  ID = r.Int(0);
  name = r.Text(1);
  imageID = r.Text(2);
  price = r.IntOr(3, 0);
  intro = r.Text(4);
  reward = r.TextList(5);
  effect = r.TextList(6);
  // Kept as text here, whereas FoodListData reads its rate as a float.
  rate = r.Text(7);
  possibility = r.IntOr(8, 0);
}

void BankData::ReadData(std::string_view str) {
  const RowReader r(str);
  startTurn = r.IntOr(0, 0);
  EndTurn = r.IntOr(1, 0);
  saveRate = r.FloatOr(2, 0.0f);
  // A loan rate that falls back to 0 counts as not offered, so the fallback withdraws that term
  // instead of granting a free loan.
  loanRate6m = r.FloatOr(3, 0.0f);
  loanRate12m = r.FloatOr(4, 0.0f);
  loanRate24m = r.FloatOr(5, 0.0f);
  loadLimit = r.IntOr(6, 0);
}

}  // namespace Veltric
