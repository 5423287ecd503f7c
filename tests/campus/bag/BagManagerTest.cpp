/*
 * Checks how items enter the role's bag, how they are worn or consumed, and what text describes
 * their effects. Three item rows are added in SetUp, and the tests then act through the BagManager
 * singleton and read the saved role back. Item 1 serves as a filler for occupied slots, and id 0
 * marks an empty one.
 */
#include "campus/bag/BagManager.h"

#include <gtest/gtest.h>

#include "core/state/EventsCampus.h"
#include "core/ui/PanelToast.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/PanelManager.h"
#include "tests/core/rules/RulesFixture.h"

namespace Veltric::testing {
namespace {

class BagManagerTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    // The sixth and seventh columns pair attributes with amounts, split by "|": in row 20, 13|6
    // with 5|-20 means emotion +5 and coins -20. In row 10, attribute 9 is fatigue.
    AddItem("10,功能饮料,喝下去精神一振,item_10,1,9,-10,0,15,5,5,1");
    AddItem("20,衬衫,,item_20,2,13|6,5|-20,0,40,0,0,0");
    AddItem("21,T恤,,item_21,2,13,3,0,40,0,0,0");
  }
  // Occupies slots from the front and leaves the last leaveFree ones untouched. It clears nothing,
  // so with 72 slots FillBag(72) writes nothing and FillBag(1) fills slots 0 to 70.
  void FillBag(int leaveFree) {
    EditRole([leaveFree](RoleInfo& r) {
      for (size_t i = 0; i + leaveFree < r.BagDataList.size(); ++i) r.BagDataList[i].itemId = 1;
    });
  }
  int Count(int itemId) {
    const RoleInfo r = Role();
    return static_cast<int>(std::count_if(r.BagDataList.begin(), r.BagDataList.end(),
                                          [itemId](const ItemData_SO& s) { return s.itemId == itemId; }));
  }
  // The toasts the grant showed, read off the screen once each has typed out, then tapped away.
  std::vector<std::string> ShownToasts() {
    auto& panels = h.app().Service<engine::PanelManager>();
    std::vector<std::string> shown;
    // Time runs before the first check and again after each close, so a toast waiting behind
    // another gets its turn to show.
    for (h.RunFor(1.5); panels.IsOpen<PanelToast>(); h.RunFor(1.5)) {
      shown.push_back(engine::testing::UiDriver(h).Text("UIRoot/Pop/PanelToast/bg/TxtTip"));
      panels.Close<PanelToast>();
    }
    return shown;
  }
  BagManager& bag = BagManager::Instance();
};

TEST_F(BagManagerTest, GrantsIntoFreeSlots) {
  struct Case {
    const char* name;
    int free, count, stored;
    bool toast;
  } cases[] = {
      {"room for all", 5, 3, 3, false},
      {"full bag", 0, 1, 0, true},
      {"bag fills mid-grant", 1, 3, 1, true},
      {"nothing asked", 2, 0, 0, false},
  };
  for (const Case& c : cases) {
    // Each case starts from an emptied bag, because FillBag would keep the pieces stored by the
    // case before.
    EditRole([](RoleInfo& r) { r.BagDataList.assign(72, ItemData_SO{}); });
    FillBag(c.free);
    bag.AddItemByID(10, c.count, -1);
    EXPECT_EQ(Count(10), c.stored) << c.name;
    // Asking for 3 with one free slot stores 1 and shows a single toast, not one for each piece
    // left over.
    EXPECT_EQ(ShownToasts(), c.toast ? std::vector<std::string>{"物品栏已满"} : std::vector<std::string>{}) << c.name;
    EXPECT_EQ(bag.GetLeafBagCount(), c.free - c.stored) << c.name;
  }
}

TEST_F(BagManagerTest, PieceCopiesItsRowAndTakesTheFirstFreeSlot) {
  FillBag(72);
  // With slot 0 taken, the first free slot is 1, and that is where the piece must land.
  EditRole([](RoleInfo& r) { r.BagDataList[0].itemId = 1; });
  bag.AddItemByID(20, 1, -1);
  const ItemData_SO piece = Role().BagDataList[1];
  EXPECT_EQ(piece.itemId, 20);
  EXPECT_EQ(piece.itemName, "衬衫");
  EXPECT_EQ(piece.itemIcon, "item_20");
  EXPECT_EQ(piece.itemCount, 1);
  EXPECT_EQ(piece.itemType, BagItemType::Shirt);
  bag.RemoveBagItemById(20, 1);
  EXPECT_EQ(Role().BagDataList[1].itemId, 0);
}

// A default role gets 72 bag slots and 3 equipment slots, while a list that already has entries
// keeps its length, even at 5.
TEST_F(BagManagerTest, InitFillsOnlyEmptyLists) {
  ToolsUtil::SaveRole(RoleInfo{});
  bag.Init();
  EXPECT_EQ(Role().BagDataList.size(), 72u);
  EXPECT_EQ(Role().equpiList.size(), 3u);
  EditRole([](RoleInfo& r) { r.BagDataList.resize(5); });
  bag.Init();
  EXPECT_EQ(Role().BagDataList.size(), 5u);
}

TEST_F(BagManagerTest, EffectTextPerPieceAndPerTurn) {
  const BagConfigData shirt = *bag.GetItemConfigById(20);
  EXPECT_EQ(bag.GetPorp(shirt, true), "<color=#9864f1>情感+5</color>  <color=#333333>金钱-20</color>  ");
  BagConfigData perTurn = shirt;
  perTurn.turnedOrImmediate = 1;
  EXPECT_EQ(bag.GetPorp(perTurn, true),
            "<color=#FFFFFF>每回合</color><color=#9864f1>情感+5</color>  <color=#FFFFFF>每回合</color><color=#333333>金钱-20</color>  ");
  // The flag adds the per-turn prefix to a per-turn row; without it the text equals that of the
  // immediate shirt.
  EXPECT_EQ(bag.GetPorp(perTurn, false), bag.GetPorp(shirt, true));
  EXPECT_EQ(bag.GetPorp(*bag.GetItemConfigById(10), true), "<color=#ec2222>疲劳-10</color>  ");
}

TEST_F(BagManagerTest, UsingAShirtSwapsWithTheWornOneAndMovesTheirEffects) {
  int fresh = 0;
  h.app().bus().Listen<FreshBagList>([&fresh](const FreshBagList&) { ++fresh; });
  FillBag(72);
  bag.AddItemByID(21, 1, -1);  // slot 0
  bag.UseItem(0);
  EXPECT_EQ(Role().equpiList[0].itemId, 21);
  EXPECT_EQ(Role().Emotion, 3);
  bag.AddItemByID(20, 1, -1);  // slot 0 again
  bag.UseItem(0);
  const RoleInfo r = Role();
  EXPECT_EQ(r.equpiList[0].itemId, 20);
  // The shirt taken off goes into the slot that the new one came from, so a swap needs no further
  // free slot.
  EXPECT_EQ(r.BagDataList[0].itemId, 21);
  EXPECT_EQ(r.Emotion, 5);  // 3 taken back, 5 added
  // Shirt 20 costs 20 coins when put on, and the balance may go below zero.
  EXPECT_EQ(r.Coins, -20);
  EXPECT_EQ(fresh, 2);
  bag.UseItem(5);  // an empty slot: nothing at all
  EXPECT_EQ(fresh, 2);
}

TEST_F(BagManagerTest, UsingAConsumableAppliesAndRemovesIt) {
  FillBag(72);
  EditRole([](RoleInfo& r) { r.Fatigue = 50; });
  bag.AddItemByID(10, 1, -1);
  bag.UseItem(0);
  EXPECT_EQ(Role().Fatigue, 40);
  EXPECT_EQ(Role().BagDataList[0].itemId, 0);
}

}  // namespace
}  // namespace Veltric::testing
