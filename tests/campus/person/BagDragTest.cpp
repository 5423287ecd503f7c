/*
 * Drags items between the bag and the equipment slots and checks the three things a move may
 * change: the bag, what is worn and the role's appearance value. Each case puts items in place,
 * opens the bag, makes one drag and compares the complete outcome, so a refused move must leave
 * all three as they were. The tests after the table cover the tooltip, whose selection belongs to
 * bag slots, and a screen that has no equipment container.
 */
#include <functional>

#include "campus/bag/DragItem.h"

#include "tests/campus/person/PersonFixture.h"

namespace Veltric::testing {
namespace {

// Items of the shipped table: 20 白衬衫 and 3 格子衬衫 (shirts, 形象 +5 and +3), 21 牛仔裤
// (trousers, 形象 +3), 10 功能饮料 (a consumable).
struct DragCase {
  const char* name;
  // Takes the fixture as an argument because the cases are built before any test object exists.
  std::function<void(PersonTest&)> setup;
  std::string from, to;
  std::vector<int> bagAfter;    // bag slots 0 to 3
  std::vector<int> wornAfter;   // equipment slots 0 to 2
  // The value starts at 50, and the Wear helper places an item without adding its effect. Taking
  // off a shirt worth 5 therefore ends at 45, below the start.
  int xingXiangAfter;
};

class BagDrag : public PersonTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(BagDrag, MovesTheItemAndItsEffects) {
  const DragCase& c = GetParam();
  // Runs before the bag opens, so the slots are filled from the role the case has prepared.
  c.setup(*this);
  OpenBag();
  ASSERT_TRUE(DragTo(c.from, c.to));
  std::vector<int> bag, worn;
  for (int i = 0; i < 4; ++i) bag.push_back(BagAt(i));
  for (int i = 0; i < 3; ++i) worn.push_back(WornAt(i));
  EXPECT_EQ(bag, c.bagAfter);
  EXPECT_EQ(worn, c.wornAfter);
  EXPECT_EQ(Role().XingXiangVal, c.xingXiangAfter);
  // The view is back in its slot and shows what the role holds.
  engine::GameObject* view = h.app().scene().Find(c.from);
  // The path leads through the source slot, so it finds the view only if the drag has handed it
  // back to its parent there.
  ASSERT_NE(view, nullptr) << "the dragged view returned to its slot";
}

// Wearing adds the item's effect and taking off removes it: 50 + 5 = 55, and for a swap of shirts
// 50 - 5 + 3 = 48, whichever side the drag starts from. An equipment slot accepts just its own
// kind. For the same reason a worn shirt dropped on trousers in the bag stays on, since the swap
// would put the trousers in the shirt slot. Moves within the bag leave the value at 50.
INSTANTIATE_TEST_SUITE_P(
    Bag, BagDrag,
    ::testing::Values(
        DragCase{"WearShirt", [](PersonTest& t) { t.Put(0, 20); }, PersonTest::BagSlot(0), PersonTest::EquipSlot(0),
                 {0, 0, 0, 0}, {20, 0, 0}, 55},
        DragCase{"SwapWornShirt", [](PersonTest& t) { t.Put(0, 3); t.Wear(0, 20); }, PersonTest::BagSlot(0),
                 PersonTest::EquipSlot(0), {20, 0, 0, 0}, {3, 0, 0}, 48},
        DragCase{"TakeOffIntoEmptySlot", [](PersonTest& t) { t.Wear(0, 20); }, PersonTest::EquipSlot(0),
                 PersonTest::BagSlot(2), {0, 0, 20, 0}, {0, 0, 0}, 45},
        DragCase{"TakeOffForAShirtInTheBag", [](PersonTest& t) { t.Wear(0, 20); t.Put(1, 3); }, PersonTest::EquipSlot(0),
                 PersonTest::BagSlot(1), {0, 20, 0, 0}, {3, 0, 0}, 48},
        DragCase{"TakeOffOntoAnotherKindDoesNothing", [](PersonTest& t) { t.Wear(0, 20); t.Put(1, 21); }, PersonTest::EquipSlot(0),
                 PersonTest::BagSlot(1), {0, 21, 0, 0}, {20, 0, 0}, 50},
        DragCase{"ConsumableCannotBeWorn", [](PersonTest& t) { t.Put(0, 10); }, PersonTest::BagSlot(0), PersonTest::EquipSlot(0),
                 {10, 0, 0, 0}, {0, 0, 0}, 50},
        DragCase{"ShirtNotOnTheTrousersSlot", [](PersonTest& t) { t.Put(0, 20); }, PersonTest::BagSlot(0), PersonTest::EquipSlot(1),
                 {20, 0, 0, 0}, {0, 0, 0}, 50},
        DragCase{"WornShirtOntoItsOwnSlot", [](PersonTest& t) { t.Wear(0, 20); }, PersonTest::EquipSlot(0), PersonTest::EquipSlot(0),
                 {0, 0, 0, 0}, {20, 0, 0}, 50},
        DragCase{"SwapBagSlots", [](PersonTest& t) { t.Put(0, 20); t.Put(1, 21); }, PersonTest::BagSlot(0), PersonTest::BagSlot(1),
                 {21, 20, 0, 0}, {0, 0, 0}, 50},
        DragCase{"MoveToAnEmptyBagSlot", [](PersonTest& t) { t.Put(0, 20); }, PersonTest::BagSlot(0), PersonTest::BagSlot(3),
                 {0, 0, 0, 20}, {0, 0, 0}, 50},
        DragCase{"DropOutsideEverySlot", [](PersonTest& t) { t.Put(0, 20); }, PersonTest::BagSlot(0), PersonTest::kSheet + "/Frame/BtnKeCheng",
                 {20, 0, 0, 0}, {0, 0, 0}, 50}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PersonTest, DropOutsideHidesTheTooltipAndATapSelectsOnceOnBagSlotsOnly) {
  Put(0, 20);
  Wear(1, 21);
  OpenBag();
  EXPECT_TRUE(ui.IsActive(kSheet + "/Frame/Panel2/TipArea/GoTip")) << "the first filled slot is selected";
  // The button is no slot, so the drop counts as outside: the item returns and the tooltip goes.
  ASSERT_TRUE(DragTo(BagSlot(0), kSheet + "/Frame/BtnKeCheng"));
  EXPECT_FALSE(ui.IsActive(kSheet + "/Frame/Panel2/TipArea/GoTip"));
  // The tooltip is hidden at this point, so a tap that wrongly selected the worn trousers would
  // bring it back.
  ASSERT_TRUE(ui.Tap(EquipSlot(1)));
  h.Step();
  EXPECT_FALSE(ui.IsActive(kSheet + "/Frame/Panel2/TipArea/GoTip")) << "equipment slots are not selected";
  ASSERT_TRUE(ui.Tap(BagSlot(0)));
  h.Step();
  EXPECT_TRUE(ui.IsActive(kSheet + "/Frame/Panel2/TipArea/GoTip"));
  EXPECT_EQ(ui.Text(kSheet + "/Frame/Panel2/TipArea/GoTip/TxtItemTipName"), "白衬衫");
  EXPECT_EQ(ui.Text(kSheet + "/Frame/Panel2/TipArea/GoTip/TxtItemTipType"), "上衣");
  EXPECT_EQ(ui.Text(kSheet + "/Frame/Panel2/TipArea/GoTip/TxtItemTipValues"), "Y24");
}

// The gift screen shows the bag only: a drag component without an equipment container treats
// a drop on equipment as a drop outside.
TEST_F(PersonTest, DropOnAContainerTheScreenDoesNotHaveDoesNothing) {
  Put(0, 20);
  OpenBag();
  // Every bag slot has its own drag component with its own reference, so all 72 are cleared and
  // not just the one being dragged.
  for (int i = 0; i < 72; ++i)
    h.app().scene().Find(BagSlot(i))->GetComponent<DragItem>()->equipListUI = nullptr;
  ASSERT_TRUE(DragTo(BagSlot(0), EquipSlot(0)));
  EXPECT_EQ(BagAt(0), 20);
  EXPECT_EQ(WornAt(0), 0);
  // The shirt would have added 5; an unchanged 50 shows that its effect was not applied on the
  // way.
  EXPECT_EQ(Role().XingXiangVal, 50);
}

}  // namespace
}  // namespace Veltric::testing
