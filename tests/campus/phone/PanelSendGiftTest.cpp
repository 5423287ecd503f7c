/*
 * Gives items to one character through the gift screen and checks what follows: her answer in the
 * conversation, her affection, the bag and the record of who got a gift this turn. The helpers
 * fill the bag and set her acceptance rate before the screen is opened from the chat. Scripted
 * draws make the acceptance of ordinary gifts predictable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/random/ScriptedRandom.h"
#include "tests/campus/phone/PhoneFixture.h"

namespace Veltric::testing {
namespace {

// 陈思思 (102) likes gift kind 4 and accepts an ordinary gift at her rate.
class GiftScreen : public PhoneTest {
 protected:
  // Fills the bag from slot 0, one piece per slot, and leaves later slots as they are. Only id and
  // count are set.
  void Give(std::vector<int> items) {
    EditRole([&](RoleInfo& r) {
      for (size_t i = 0; i < items.size(); ++i) r.BagDataList[i] = ItemData_SO{.itemId = items[i], .itemCount = 1};
    });
  }
  void SetRate(int rate) {
    // Changes the loaded table rather than the save, so it takes effect for 102 in whatever reads
    // that row afterwards.
    for (GiftData& row : Gm().giftListData)
      if (row.ID == 102) row.rate = rate;
  }
  void OpenGifts() {
    OpenChat(102);
    // A failed ASSERT ends this helper but not the test that called it.
    ASSERT_TRUE(ui.Tap(kDetail + "/Frame/Screen/Top/BtnSendGift"));
    ASSERT_TRUE(panels().IsOpen<PanelSendGift>());
    h.Step();
  }
  bool TapSend() { return ui.Tap(kGift + "/Frame/BtnSend"); }
  const std::string kGift = "UIRoot/Common/PanelSendGift";
};

struct GiftCase {
  std::string name;
  int item;
  int rate;
  // Empty when the gift must be decided without chance.
  std::vector<double> draws;
  std::string answer;
  int affectionAfter;  // from 25
  bool taken;
  friend void PrintTo(const GiftCase& c, std::ostream* os) { *os << c.name; }
};
class GiftRules : public GiftScreen, public ::testing::WithParamInterface<GiftCase> {};

TEST_P(GiftRules, AffectionByTheHobbyRules) {
  const GiftCase& c = GetParam();
  SetRate(c.rate);
  Give({c.item});
  OpenGifts();
  // Created after the screen is open, so the list covers just the draws made by sending.
  engine::ScriptedRandom random(c.draws);
  ASSERT_TRUE(TapSend());
  EXPECT_EQ(random.left(), 0u);
  // The screen closes after a refusal as well as after an accepted gift.
  EXPECT_FALSE(panels().IsOpen<PanelSendGift>());
  EXPECT_EQ(History(102), std::vector<std::string>{c.answer}) << "the answer is a line of the conversation";
  EXPECT_EQ(Affection(102), c.affectionAfter);
  EXPECT_EQ(Role().BagDataList[0].itemId, c.taken ? 0 : c.item);
  // A refused gift is not recorded, so it does not use up the one gift of the turn.
  EXPECT_EQ(ToolsUtil::LoadDataOr<std::vector<int>>(K::save_keySendGiftNpcId, {}), c.taken ? std::vector<int>{102} : std::vector<int>{});
}

INSTANTIATE_TEST_SUITE_P(
    Phone, GiftRules,
    ::testing::Values(GiftCase{"LikedKindTwiceTheGainWithoutADraw", 12, 0, {}, "太喜欢了，谢谢你！", 35, true},
                      GiftCase{"OrdinaryAcceptedAtTheRate", 10, 40, {40}, "谢谢，你真细心。", 30, true},
                      GiftCase{"OrdinaryRefusedAboveTheRate", 10, 40, {40.5}, "心意领了，礼物就不收了。", 25, false},
                      GiftCase{"RateZeroOnlyADrawOfZero", 10, 0, {0}, "谢谢，你真细心。", 30, true},
                      GiftCase{"RateHundredAlways", 20, 100, {100}, "谢谢，你真细心。", 35, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(GiftScreen, OneAcceptedGiftATurnAndTheTooltipOfTheSelection) {
  Give({10, 12});
  OpenGifts();
  // The first filled slot is selected and shown.
  EXPECT_EQ(ui.Text(kGift + "/Frame/GoTip/TxtItemTipName"), "功能饮料");
  EXPECT_EQ(ui.Text(kGift + "/Frame/GoTip/TxtItemTipType"), "消耗品");
  EXPECT_EQ(ui.Text(kGift + "/Frame/GoTip/TxtItemTipValues"), "Y3");
  ASSERT_TRUE(ui.Tap(kGift + "/Frame/BagScroll/Viewport/BagView/BagSlot1"));
  EXPECT_EQ(ui.Text(kGift + "/Frame/GoTip/TxtItemTipName"), "笔记本");
  // The notebook is of the kind she likes, so the test needs no scripted random here.
  ASSERT_TRUE(TapSend());
  EXPECT_EQ(Role().BagDataList[1].itemId, 0);
  h.Step();
  ASSERT_TRUE(ui.Tap(kDetail + "/Frame/Screen/Top/BtnSendGift"));
  h.Step();
  ASSERT_TRUE(TapSend());
  // The second attempt still adds a line to the conversation, but it takes nothing from the bag.
  EXPECT_EQ(History(102), (std::vector<std::string>{"太喜欢了，谢谢你！", "你已经送过我礼物了。"}));
  EXPECT_EQ(Role().BagDataList[0].itemId, 10) << "the second gift of the turn stays in the bag";
}

TEST_F(GiftScreen, AGiftWhoseSlotChangedIsNotGivenAndAnEmptyBagGivesNothing) {
  Give({12});
  OpenGifts();
  EditRole([](RoleInfo& r) { r.BagDataList[0] = ItemData_SO{.itemId = 30, .itemCount = 1}; });  // moved meanwhile
  // The tap reaches the button, but the screen still has item 12 selected while the saved slot now
  // holds 30, so nothing is given and nothing is said.
  ASSERT_TRUE(TapSend());
  EXPECT_EQ(Role().BagDataList[0].itemId, 30);
  EXPECT_EQ(Affection(102), 25);
  EXPECT_TRUE(History(102).empty());
  panels().Close<PanelSendGift>();
  // The slot is emptied before the screen is opened again, so there is no filled slot to select
  // and sending brings up a toast.
  EditRole([](RoleInfo& r) { r.BagDataList[0] = ItemData_SO{}; });
  h.Step();
  ASSERT_TRUE(ui.Tap(kDetail + "/Frame/Screen/Top/BtnSendGift"));
  h.Step();
  ASSERT_TRUE(TapSend());
  EXPECT_EQ(ToastText(), "请先选择礼物");
  EXPECT_TRUE(History(102).empty());
}

}  // namespace
}  // namespace Veltric::testing
