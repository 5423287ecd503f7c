#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/random/ScriptedRandom.h"
#include "tests/campus/phone/PhoneFixture.h"
#include "turnloop/settlement/PanelProcessing.h"

namespace Veltric::testing {
namespace {

// Two turns of a role's phone, played through the hub: the passive messages of each turn, the
// friend list, a conversation with a reply, the mother's money and a gift.
class PhoneScene : public PhoneTest {
 protected:
  void SetUp() override {
    PhoneTest::SetUp();
    EditRole([](RoleInfo& r) {
      r.CurrentTurn = 11;
      r.GameTypeStaues = 2;
      r.BagDataList[0] = ItemData_SO{.itemId = 12, .itemCount = 1};
    });
    ToolsUtil::SaveData(K::save_keyChatMonCount, 9);
  }
  // Free time: the phone's entry of the place menu opens the friend list.
  void OpenPhone() {
    EditRole([](RoleInfo& r) { r.GameTypeStaues = 3; });
    hub()->CheckEventByStaues();  // free time: the bar comes up with the places
    h.RunFor(0.6);
    ASSERT_TRUE(TapMenu("手机"));
    ASSERT_TRUE(panels().IsOpen<PanelChat>());
    h.Step();
  }
  std::string Row(int npc) { return kList + "/Frame/Screen/ChatList/Viewport/ChatContent/ChatItem" + std::to_string(npc); }
  void Enter(int npc) {
    ASSERT_TRUE(ui.Tap(Row(npc)));
    ASSERT_NE(chat(), nullptr);
    h.Step();
  }
  void Leave() {
    h.RunFor(3);
    CloseToast();
    ASSERT_TRUE(ui.Tap(kDetail + "/Frame/Screen/Top/BtnClose"));
    h.Step();
  }
  // The rolls of the shipped passive rows, one per character of each row: 0 writes, 99 does not.
  static std::vector<double> Rolls(std::vector<double> rolls) { return rolls; }
};

TEST_F(PhoneScene, TwoTurnsOfMessagesRepliesTheMothersMoneyAndAGift) {
  {
    // Turn 11: 张宇 by the first row, 刘一鸣 by his own row with 30 coins; nobody else.
    engine::ScriptedRandom rolls({0, 99, 99, 99, 0, 99, 0, 99});
    Open();
  }
  EXPECT_EQ(ToolsUtil::LoadData<std::vector<int>>(K::save_keyNewChatId), (std::vector<int>{101, 103}));
  OpenPhone();
  EXPECT_TRUE(ui.IsActive(Row(101) + "/messbg"));
  EXPECT_TRUE(ui.IsActive(Row(103) + "/messbg"));
  EXPECT_FALSE(ui.IsActive(Row(102) + "/messbg"));
  EXPECT_EQ(ui.Text(Row(103) + "/TxtDetail"), "上次打赌输给你了，这是赌注，愿赌服输！");

  Enter(103);
  ASSERT_TRUE(ui.Tap(Bubble(0) + "/ChatGift/BtnItem"));
  EXPECT_EQ(Role().Coins, 2030);
  Leave();
  Enter(101);
  {
    engine::ScriptedRandom gossip({60, 2, 1});  // 苏晓雨 likes 听音乐
    Send(0);
    h.RunFor(1);
  }
  EXPECT_EQ(History(101).back(), "你说苏晓雨吗？她很喜欢听音乐的！上次我送了她一份，她高兴了很久呢！");
  Leave();
  EXPECT_EQ(ToolsUtil::LoadData<std::vector<int>>(K::save_keyNewChatId), std::vector<int>{});
  panels().Close<PanelChat>();

  // The end of the turn: the settlement, then turn 12 begins before the free time.
  EditRole([](RoleInfo& r) { r.GameTypeStaues = 5; });
  hub()->CheckEventByStaues();
  ASSERT_TRUE(h.RunUntil([&] { return ui.IsActive("UIRoot/Common/PanelProcessing/GoWhite"); }, 30));
  ASSERT_TRUE(ui.Tap("UIRoot/Common/PanelProcessing/GoWhite"));
  h.Step();
  EXPECT_EQ(Role().CurrentTurn, 12);
  EXPECT_FALSE(ToolsUtil::LoadData<bool>(K::save_keyTurnCheckChat));
  EditRole([](RoleInfo& r) { r.GameTypeStaues = 2; });
  {
    engine::ScriptedRandom rolls({99, 99, 99, 99, 99, 99, 99, 99});
    hub()->CheckEventByStaues();
  }
  EXPECT_EQ(ToolsUtil::LoadData<std::vector<int>>(K::save_keyNewChatId), std::vector<int>{1}) << "pocket money";

  OpenPhone();
  EXPECT_TRUE(ui.IsActive(Row(1) + "/messbg"));
  Enter(1);
  ASSERT_TRUE(ui.Tap(Bubble(0) + "/ChatGift/BtnItem"));
  EXPECT_EQ(Role().Coins, 2030 + 1500);
  CloseToast();
  {
    engine::ScriptedRandom money({1});  // 100 coins
    Send(3);
    h.RunFor(3);
  }
  ASSERT_TRUE(ui.Tap(Bubble(5) + "/ChatGift/BtnItem"));
  EXPECT_EQ(Role().Coins, 2030 + 1500 + 100);
  Leave();

  Enter(102);
  ASSERT_TRUE(ui.Tap(kDetail + "/Frame/Screen/Top/BtnSendGift"));
  h.Step();
  ASSERT_TRUE(ui.Tap("UIRoot/Common/PanelSendGift/Frame/BtnSend"));  // 笔记本, a kind she likes
  Leave();

  // What is saved.
  const RoleInfo role = Role();
  EXPECT_EQ(role.Coins, 3630);
  EXPECT_EQ(role.BagDataList[0].itemId, 0);
  EXPECT_EQ(Affection(102), 35);
  EXPECT_EQ(ToolsUtil::LoadData<int>(K::save_keyChatMonCount), 0);
  EXPECT_EQ(History(103), (std::vector<std::string>{"[gift 0x30]", "上次打赌输给你了，这是赌注，愿赌服输！"}));
  EXPECT_EQ(History(1), (std::vector<std::string>{"[gift 0x1500]", "来，这1500元钱你收下。你一个人在外面，千万不要亏了自己。",
                                                  "妈，救救儿子吧，没钱吃饭了T T。", "没钱吃饭了？怎么不早说？",
                                                  "不要饿到自己，妈会心疼的。", "[gift 0x100]", "明天再额外给你邮寄一些零食吧？",
                                                  "妈，我开玩笑的，我没有那么可怜，你别担心。"}));
  EXPECT_EQ(History(102), std::vector<std::string>{"太喜欢了，谢谢你！"});
  for (int npc : {1, 103})
    for (const ChatDetailItem& line : ChatHistory::Load(npc)) EXPECT_FALSE(line.giftStaues) << "every gift is claimed";
  EXPECT_EQ(ChatHistory::Load(1)[0].turn, 12);
  EXPECT_EQ(ChatHistory::Load(103)[0].turn, 11);
}

}  // namespace
}  // namespace Veltric::testing
