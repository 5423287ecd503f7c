#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "campus/shops/PanelBook.h"
#include "campus/shops/PanelCake.h"
#include "campus/shops/PanelSchoolMart.h"
#include "campus/shops/ShopStock.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"
#include "tests/turnloop/settlement/SettlementFixture.h"

namespace Veltric::testing {
namespace {

std::string Row(const char* panel, int slot) {
  return std::string("UIRoot/Common/") + panel + "/ItemList/Item" + std::to_string(slot) + "/";
}

std::vector<int> GoodIds(const std::vector<BagConfigData>& goods) {
  std::vector<int> ids;
  for (const BagConfigData& g : goods) ids.push_back(g.ID);
  return ids;
}

// The shops between the real end-of-turn settlements: each turn's settlement is opened, played
// out and continued by its button, which moves the calendar on.
class ShopsAcrossTurns : public SettlementTest {
 protected:
  void SetUp() override {
    SettlementTest::SetUp();
    ASSERT_TRUE(GameSetup::LoadTables(h.app()).ok());
    Gm().IsProdect = false;
    engine::Random::Seed(21);
    EditRole([](RoleInfo& r) {
      r.Coins = 100000;
      r.GameTypeStaues = static_cast<int>(GameTypeStaue::DormIng);
    });
  }
  // Opens the shop, buys the slots, reads what the rows show as sold, and closes it.
  template <class P>
  std::vector<int> Visit(const char* panel, int slots, const std::vector<int>& buy = {}) {
    EXPECT_TRUE(panels().Open<P>(std::any{}, engine::PanelManager::kCommon).ok()) << panel;
    for (int slot : buy) EXPECT_TRUE(ui.Tap(Row(panel, slot) + "BtnBuy")) << panel << " slot " << slot;
    std::vector<int> sold;
    for (int slot = 0; slot < slots; ++slot)
      if (ui.IsActive(Row(panel, slot) + "GoDone")) sold.push_back(slot);
    if (std::string(panel) == "PanelSchoolMart") month = ui.Text("UIRoot/Common/PanelSchoolMart/TxtFreshTime");
    panels().Close<P>();
    h.Step();
    return sold;
  }
  void SettleTheTurn() {
    AtTurn(Role().CurrentTurn);
    Save(K::save_keyTurnProcessDone, false);
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(h.RunUntil([&] { return ui.IsActive(kContinue); }, 30));
    ASSERT_TRUE(ui.Tap(kContinue));
    h.Step();
  }
  static std::vector<int> MartIds() {
    std::vector<int> ids;
    for (const auto& shelf : ShopStock::MartShelves(false))
      for (int id : GoodIds(shelf)) ids.push_back(id);
    return ids;
  }
  std::string month;  // the supermarket's restock line at its last visit
};

struct TurnView {
  int turn;                            // the turn just begun
  std::vector<int> buyBook, buyCake;   // slots bought on this visit
  std::vector<int> book, cake, mart;   // slots shown sold after it
  bool restocked;                      // the bookstore and the supermarket draw new goods
};

TEST_F(ShopsAcrossTurns, SoldMarksAndStockLastUntilTheirTurnComes) {
  ASSERT_EQ(Role().CurrentTurn, 1);
  {
    engine::ScriptedRandom draw({2, 0, 4, 1, 0});
    EXPECT_EQ(Visit<PanelBook>("PanelBook", 5, {2}), std::vector<int>{2});
  }
  EXPECT_EQ(Visit<PanelCake>("PanelCake", 5, {0}), std::vector<int>{0});
  EXPECT_EQ(Visit<PanelSchoolMart>("PanelSchoolMart", 10, {7}), std::vector<int>{7});
  EXPECT_EQ(month, "下次进货时间 十二月");
  const std::vector<int> books = GoodIds(ShopStock::BookStock());
  const std::vector<int> shelves = MartIds();

  const std::vector<TurnView> turns = {
      {2, {}, {}, {2}, {0}, {7}, false},
      {3, {}, {1}, {2}, {1}, {7}, false},  // the cake shop's marks went on entering turn 3
      {4, {3}, {}, {2, 3}, {1}, {7}, false},
      {5, {}, {}, {2, 3}, {1}, {7}, false},
      {6, {}, {}, {}, {}, {}, true},  // entering turn 6 restocks the bookstore and the supermarket
  };
  for (const TurnView& t : turns) {
    SettleTheTurn();
    ASSERT_EQ(Role().CurrentTurn, t.turn);
    SCOPED_TRACE("turn " + std::to_string(t.turn));
    // Before the restock any draw throws: the stored stock must do.
    std::optional<engine::ScriptedRandom> noDraw;
    if (!t.restocked) noDraw.emplace(std::vector<double>{});
    EXPECT_EQ(Visit<PanelBook>("PanelBook", 5, t.buyBook), t.book);
    EXPECT_EQ(Visit<PanelCake>("PanelCake", 5, t.buyCake), t.cake);
    EXPECT_EQ(Visit<PanelSchoolMart>("PanelSchoolMart", 10), t.mart);
    EXPECT_EQ(month, t.restocked ? "下次进货时间 三月" : "下次进货时间 十二月");
    EXPECT_EQ(GoodIds(ShopStock::BookStock()) == books, !t.restocked);
    EXPECT_EQ(MartIds() == shelves, !t.restocked);
  }
}

}  // namespace
}  // namespace Veltric::testing
