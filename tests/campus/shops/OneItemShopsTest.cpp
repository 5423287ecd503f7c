/*
 * Tests the shops that sell single pieces: buying, drawing stock, restocking and closing. Each
 * test sets coins, bag or goods first, opens the shop through a helper that always starts from a
 * fresh panel, and then compares rows, save and bag. Stock and sold slots live in the save, so
 * they outlast a closed panel until a restock flag or a watched video draws anew.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campus/shops/PanelBook.h"
#include "campus/shops/PanelCake.h"
#include "campus/shops/PanelSchoolMart.h"
#include "campus/shops/ShopStock.h"
#include "engine/random/ScriptedRandom.h"
#include "startup/ads/PanelSmallVideo.h"
#include "tests/campus/ShopsFixture.h"

namespace Veltric::testing {
namespace {

// Slots count from 0. The closing slash lets a child's name follow directly.
std::string Row(const char* panel, int slot) {
  return std::string("UIRoot/Common/") + panel + "/ItemList/Item" + std::to_string(slot) + "/";
}

class OneItemShopsTest : public ShopsTest {
 protected:
  void SetUp() override {
    ShopsTest::SetUp();
    SetCoins(1000);
  }
  template <class P>
  void Open() {
    // Closing first forces the panel to be built again from the save; an already open one would
    // not show what reopening does.
    Panels().Close<P>();
    h.Step();
    ASSERT_TRUE(Panels().Open<P>(std::any{}, engine::PanelManager::kCommon));
  }
  // Keeps the order of the goods, so a comparison checks the draw's sequence and not just its
  // contents.
  static std::vector<int> Ids(const std::vector<BagConfigData>& goods) {
    std::vector<int> ids;
    for (const BagConfigData& g : goods) ids.push_back(g.ID);
    return ids;
  }
};

struct BuyCase {
  const char* name;
  // 0 gives exactly the price, 1 leaves the player one coin short.
  int coinsBelowPrice;  // coins = price - this
  int freeSlots;
  const char* toast;
  bool sold;
};

class CakeBuy : public OneItemShopsTest, public ::testing::WithParamInterface<BuyCase> {};

// A refusal must leave coins, bag, sold list and row untouched; a sale changes all four together.
TEST_P(CakeBuy, OnePieceIntoTheBagOrARefusal) {
  const BuyCase& c = GetParam();
  // The price comes from the stock itself, so the cases hold whatever the first piece costs.
  const BagConfigData first = ShopStock::CakeStock()[0];
  SetCoins(first.values - c.coinsBelowPrice);
  FillBagLeaving(c.freeSlots);
  Open<PanelCake>();
  ASSERT_TRUE(ui.Tap(Row("PanelCake", 0) + "BtnBuy"));
  EXPECT_EQ(DismissToasts(), c.toast);
  EXPECT_EQ(Role().Coins, c.sold ? 0 : first.values - c.coinsBelowPrice);
  EXPECT_EQ(BagCount(first.ID), c.sold ? 1 : 0);
  // The sold list holds slot numbers, not item IDs: the first piece is entered as 0.
  EXPECT_EQ(ShopStock::SoldList(K::save_keyCakeHaveDone), c.sold ? std::vector<int>{0} : std::vector<int>{});
  EXPECT_EQ(ui.IsActive(Row("PanelCake", 0) + "GoDone"), c.sold);
  EXPECT_EQ(ui.Text("UIRoot/Common/PanelCake/chatbg/TxtChat"), c.sold ? "谢谢惠顾！" : "看看有什么想要的。");
}

// The first case takes both limits at once: coins equal to the price and a single free slot are
// enough. The other two miss one condition each, so each toast has just one possible cause.
INSTANTIATE_TEST_SUITE_P(Cases, CakeBuy,
                         ::testing::Values(BuyCase{"CoinsEqualToThePriceAndOneFreeSlot", 0, 1, "", true},
                                           BuyCase{"OneCoinShort", 1, 5, "金额不足", false},
                                           BuyCase{"NoFreeSlot", 0, 0, "物品已满", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OneItemShopsTest, TheBookstoreKeepsItsDrawAndItsSoldSlotUntilTheRestock) {
  std::vector<int> drawn;
  {
    // Each number picks from the books still left, and the last of those fills the gap. From 0 to
    // 6, picking 2 leaves 0 1 6 3 4 5; picking 0 leaves 5 1 6 3 4; index 4 is book 4, leaving 5 1
    // 6 3; index 1 is book 1, leaving 5 3 6; index 0 is book 5.
    engine::ScriptedRandom script({2, 0, 4, 1, 0});
    Open<PanelBook>();
    drawn = Ids(ToolsUtil::LoadData<std::vector<BagConfigData>>(K::save_keyBookShowStore));
  }
  const std::vector<BagConfigData> books = ToolsUtil::GetItemDataByType(6);
  ASSERT_EQ(books.size(), 7u);
  // The partial shuffle: 2, then 0, then 4, then 1 of what is left, then 0.
  EXPECT_EQ(drawn, (std::vector<int>{books[2].ID, books[0].ID, books[4].ID, books[1].ID, books[5].ID}));
  EXPECT_EQ(ui.Text("UIRoot/Common/PanelBook/Info/TxtName"), books[2].name) << "the first row is selected";
  // Row 2 shows the third book drawn, books[4], which is why the bag is checked for that one.
  ASSERT_TRUE(ui.Tap(Row("PanelBook", 2) + "BtnBuy"));
  Open<PanelBook>();  // no draw: a scripted draw would throw
  EXPECT_TRUE(ui.IsActive(Row("PanelBook", 2) + "GoDone"));
  EXPECT_FALSE(ui.IsActive(Row("PanelBook", 2) + "BtnBuy"));
  EXPECT_EQ(BagCount(books[4].ID), 1);
}

TEST_F(OneItemShopsTest, ABookstoreWithFewerThanFiveBooksShowsWhatItHas) {
  // Three books of type 6 remain, fewer than the five rows. The draw stops there instead of
  // repeating a book, and rows 3 and 4 stay hidden.
  std::erase_if(Gm().itemDataList, [](const BagConfigData& g) { return g.storeType == 6 && g.ID > 102; });
  Open<PanelBook>();
  EXPECT_EQ(ToolsUtil::LoadData<std::vector<BagConfigData>>(K::save_keyBookShowStore).size(), 3u);
  for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(ui.IsActive(Row("PanelBook", slot)), slot < 3) << slot;
}

// Without a saved index the first month applies. 7 ends at the same month as 3, the last one, and
// -2 at the first.
TEST_F(OneItemShopsTest, TheRestockMonthFollowsTheIndexAndAWrongIndexIsClamped) {
  EXPECT_EQ(ShopStock::RestockText(), "下次进货时间 十二月");
  for (auto [index, month] : std::vector<std::pair<int, std::string>>{{1, "三月"}, {3, "九月"}, {7, "九月"}, {-2, "十二月"}}) {
    ToolsUtil::SaveData(K::save_keyMarkCount, index);
    EXPECT_EQ(ShopStock::RestockText(), "下次进货时间 " + month) << index;
  }
}

TEST_F(OneItemShopsTest, TheSupermarketFillsShelvesByRangeAndRedrawsOnARestockOrAVideo) {
  Open<PanelSchoolMart>();
  // Passing false returns the stored shelves, so the test compares against the goods on display
  // and not a second draw.
  const auto shelves = ShopStock::MartShelves(false);  // as stored: no draw
  ASSERT_EQ(shelves[0].size(), 4u);
  ASSERT_EQ(shelves[2].size(), 3u);
  for (int slot = 0; slot < 10; ++slot) EXPECT_TRUE(ui.IsActive(Row("PanelSchoolMart", slot))) << slot;
  EXPECT_EQ(ui.Text("UIRoot/Common/PanelSchoolMart/TxtFreshTime"), "下次进货时间 十二月");
  // The rows run through the shelves of 4, 3 and 3 goods, so slot 7 is 4 + 3, the start of the
  // third shelf.
  ASSERT_TRUE(ui.Tap(Row("PanelSchoolMart", 7) + "BtnBuy"));
  EXPECT_EQ(ShopStock::SoldList(K::save_keyMarkHaveDone), std::vector<int>{7});
  EXPECT_EQ(BagCount(shelves[2][0].ID), 1) << "slot 7 is the first of shelf 3";

  ASSERT_TRUE(ui.Tap("UIRoot/Common/PanelSchoolMart/BtnRefresh"));
  // The cast makes a copy, so the callback can still be called once the video panel and the shop
  // are gone.
  const auto offer = std::any_cast<PanelSmallVideoData>(Panels().Get<PanelSmallVideo>()->openData());
  ASSERT_TRUE(ui.Tap("UIRoot/Common/PanelSmallVideo/Frame/BtnCommonVideo"));  // development mode: at once
  EXPECT_TRUE(ShopStock::SoldList(K::save_keyMarkHaveDone).empty());
  EXPECT_FALSE(ui.IsActive(Row("PanelSchoolMart", 7) + "GoDone"));

  ASSERT_TRUE(ui.Tap(Row("PanelSchoolMart", 1) + "BtnBuy"));
  Panels().Close<PanelSchoolMart>();
  // With the shop closed the late reward draws nothing: slot 1, sold since, stays sold.
  offer.funcBack();  // a reward after the shop closed
  EXPECT_EQ(ShopStock::SoldList(K::save_keyMarkHaveDone), std::vector<int>{1});

  // Opening the shop uses up the flag: it clears the sold list and sets the flag to 0, so the next
  // opening keeps its stock.
  ToolsUtil::SaveData(K::save_keyMarkTimeDone, 1);
  Open<PanelSchoolMart>();
  EXPECT_TRUE(ShopStock::SoldList(K::save_keyMarkHaveDone).empty()) << "the restock flag draws anew";
  EXPECT_EQ(ToolsUtil::LoadData<int>(K::save_keyMarkTimeDone), 0);
}

TEST_F(OneItemShopsTest, AShelfWithTooFewGoodsStaysEmpty) {
  // Two goods replace the whole type, one fewer than the third shelf needs. The shelf then shows
  // none of them, leaving the 4 + 3 rows of the other two.
  std::erase_if(Gm().itemDataList, [](const BagConfigData& g) { return g.storeType == 3; });
  AddItem("901,跳绳,,item_143,1,,,0,15,0,0,3");
  AddItem("902,速写本,,item_142,1,,,0,25,0,0,3");
  Open<PanelSchoolMart>();
  for (int slot = 0; slot < 10; ++slot) EXPECT_EQ(ui.IsActive(Row("PanelSchoolMart", slot)), slot < 7) << slot;
  EXPECT_TRUE(ToolsUtil::LoadData<std::vector<BagConfigData>>(K::save_keyMarkListThree).empty());
}

// All three listeners write to one list, so the expectation fixes the order of the events across
// the closings as well as their number.
TEST_F(OneItemShopsTest, ClosingHandsBackByShop) {
  std::vector<std::string> sent;
  h.app().bus().Listen<EventReturnMap>([&](const EventReturnMap&) { sent.push_back("map"); });
  h.app().bus().Listen<EventCheck>([&](const EventCheck&) { sent.push_back("check"); });
  // std::to_string turns the bool into a digit, so "bg1" stands for isDefault being true.
  h.app().bus().Listen<EventBgChange>([&](const EventBgChange& e) { sent.push_back("bg" + std::to_string(e.isDefault)); });
  EditRole([](RoleInfo& r) { r.CurrentTurn = 5; });
  Open<PanelBook>();
  ASSERT_TRUE(ui.Tap("UIRoot/Common/PanelBook/BtnClose"));
  Open<PanelSchoolMart>();
  ASSERT_TRUE(ui.Tap("UIRoot/Common/PanelSchoolMart/BtnClose"));
  // The turn moves from 5 to 10 before the third shop opens, so its closing runs in a different
  // turn from the first two.
  EditRole([](RoleInfo& r) { r.CurrentTurn = 10; });
  Open<PanelCake>();
  ASSERT_TRUE(ui.Tap("UIRoot/Common/PanelCake/BtnClose"));
  EXPECT_EQ(sent, (std::vector<std::string>{"map", "bg1", "check", "check"}));
}

}  // namespace
}  // namespace Veltric::testing
