/*
 * Fills a cart on the online shop panel through UI taps and checks the total, the toast, the coins
 * and the bag. The fixture swaps the table's goods of store type 4 for three with known prices, so
 * expected totals can be worked out by hand. A cart case sets coins and bag space before the panel
 * opens, adds units row by row and then confirms the purchase. A separate test covers the minus
 * and clear buttons.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campus/shops/PanelOnLine.h"
#include "tests/campus/ShopsFixture.h"

namespace Veltric::testing {
namespace {

const std::string kShop = "UIRoot/Common/PanelOnLine/";

struct CartCase {
  const char* name;
  std::vector<int> counts;  // per row, in table order
  std::int64_t coins;
  // The cases ask for one free slot more than the units in the cart: 5 units fail with 5 slots and
  // pass with 6, and an empty cart fails with 0.
  int freeSlots;
  const char* toast;
  std::int64_t coinsAfter;
};

class OnLineCart : public ShopsTest, public ::testing::WithParamInterface<CartCase> {
 protected:
  void SetUp() override {
    ShopsTest::SetUp();
    // The old goods go first, so that rows 0 to 2 are exactly the three added below and row + 201
    // is a row's item id.
    std::erase_if(Gm().itemDataList, [](const BagConfigData& g) { return g.storeType == 4; });
    AddItem("201,台灯,,item_133,1,,,0,30,0,0,4");
    AddItem("202,水杯,,item_121,1,,,0,50,0,0,4");
    AddItem("203,笔袋,,item_142,1,,,0,20,0,0,4");
  }
  // A failed ASSERT_TRUE leaves only this helper, so the calling test still runs on after it.
  void Tap(int row, const char* button, int times = 1) {
    for (int i = 0; i < times; ++i)
      ASSERT_TRUE(ui.Tap(kShop + "TransContent/OnLineItem" + std::to_string(row) + "/" + button));
  }
};

TEST_P(OnLineCart, TheTotalAndThePurchaseIntoTheBag) {
  const CartCase& c = GetParam();
  SetCoins(c.coins);
  FillBagLeaving(c.freeSlots);
  ASSERT_TRUE(Panels().Open<PanelOnLine>(std::any{}, engine::PanelManager::kCommon));
  h.Step();  // the grid lays its rows out
  int total = 0;
  // Must match the order and prices of the goods added in SetUp; counts {2, 1, 0} give 2 * 30 + 1
  // * 50 = 110.
  const int prices[] = {30, 50, 20};
  for (int row = 0; row < 3; ++row) {
    Tap(row, "BtnAdd", c.counts[row]);
    total += prices[row] * c.counts[row];
  }
  EXPECT_EQ(ui.Text(kShop + "Bottom/TxtCoin"), std::to_string(total));
  ASSERT_TRUE(ui.Tap(kShop + "Bottom/BtnSure"));
  EXPECT_EQ(DismissToasts(), c.toast);
  EXPECT_EQ(Role().Coins, c.coinsAfter);
  const bool bought = std::string(c.toast) == "购买成功";
  for (int row = 0; row < 3; ++row) EXPECT_EQ(BagCount(201 + row), bought ? c.counts[row] : 0) << row;
  // A purchase empties the cart, while a refused one keeps it with its total.
  EXPECT_EQ(ui.Text(kShop + "Bottom/TxtCoin"), bought ? "0" : std::to_string(total));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OnLineCart,
    ::testing::Values(CartCase{"TwoOfThirtyAndOneOfFiftyForExactlyTheCoins", {2, 1, 0}, 110, 10, "购买成功", 0},
                      CartCase{"OneCoinShort", {2, 1, 0}, 109, 10, "金额不足", 109},
                      CartCase{"FiveUnitsNeedSixFreeSlots", {1, 1, 3}, 500, 5, "物品已满", 500},
                      CartCase{"FiveUnitsWithSixFreeSlots", {1, 1, 3}, 500, 6, "购买成功", 360},
                      CartCase{"AnEmptyCartWithAFreeSlot", {0, 0, 0}, 5, 1, "购买成功", 5},
                      CartCase{"AnEmptyCartWithAFullBag", {0, 0, 0}, 5, 0, "物品已满", 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OnLineCart, MinusStopsAtZeroAndAClearStartsAFreshTotal) {
  ASSERT_TRUE(Panels().Open<PanelOnLine>(std::any{}, engine::PanelManager::kCommon));
  h.Step();  // the grid lays its rows out
  Tap(0, "BtnAdd", 2);
  // Row 1 is still at zero, so this tap must change neither its count nor the total of 2 * 30 =
  // 60.
  Tap(1, "BtnReduce");
  EXPECT_EQ(ui.Text(kShop + "TransContent/OnLineItem1/TxtCount"), "0");
  EXPECT_EQ(ui.Text(kShop + "Bottom/TxtCoin"), "60");
  ASSERT_TRUE(ui.Tap(kShop + "Bottom/BtnClear"));
  // One unit at 20 after the clear; a total kept from before would read 80.
  Tap(2, "BtnAdd");
  EXPECT_EQ(ui.Text(kShop + "Bottom/TxtCoin"), "20");
}

}  // namespace
}  // namespace Veltric::testing
