/*
 * Prepares a role with contacts, affection and action points, and wraps the phone's panels in
 * short helpers for tests. A test usually adjusts the save, opens a conversation with OpenChat,
 * acts through Send or a tap, and reads the result with History, Role or ToastText. The helpers
 * for toasts and sending advance the game's clock, so their order in a test matters.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "campus/phone/ChatHistory.h"
#include "campus/phone/PanelChat.h"
#include "campus/phone/PanelChatDetail.h"
#include "campus/phone/PanelSendGift.h"
#include "campus/phone/PanelUserInfo.h"
#include "core/ui/PanelToast.h"
#include "tests/turnloop/hub/HubFixture.h"

namespace Veltric::testing {

// The phone on the shipped tables: slot 1 at turn 2 (林小满), friends with the mother and 101 to
// 104, and the panels' widget paths.
class PhoneTest : public HubTest {
 protected:
  // The base class goes first, because the saves and EditRole below work on the role it sets up.
  void SetUp() override {
    HubTest::SetUp();
    ToolsUtil::SaveData(K::save_keyFriendList, std::vector<int>{1, 101, 102, 103, 104});
    ToolsUtil::SaveData(K::save_keyHaoGanDuNpc, std::map<int, int>{{101, 40}, {102, 25}, {103, 100}, {104, 10}});
    EditRole([](RoleInfo& r) {
      r.LingPai = 3;
      r.UniversityName = "江城";
      r.XueYuan = "文学院";
    });
  }
  // Put back after each test, so one that switches the flag cannot influence the next.
  void TearDown() override { Gm().IsProdect = true; }

  // A negative affection means the saved value, while an explicit 0 is passed on as 0. A failed
  // opening is reported and gives nullptr; EXPECT is used because googletest's ASSERT works only
  // in functions returning void.
  PanelChatDetail* OpenChat(int npcId, int affection = -1) {
    const NpcData* npc = ToolsUtil::GetNpcDataById(npcId);
    auto opened = panels().Open<PanelChatDetail>(
        PanelChatDetailData{npc, affection < 0 ? ToolsUtil::GetHaoGanVal(npcId) : affection}, engine::PanelManager::kCommon);
    EXPECT_TRUE(opened) << opened.status().message();
    return opened ? *opened : nullptr;
  }
  PanelChatDetail* chat() { return panels().Get<PanelChatDetail>(); }
  // Chooses a canned message by its button and sends it.
  void Send(int kind) {
    h.Step();  // the screen lays itself out
    // A failing ASSERT leaves Send but not the test that called it, which then continues.
    ASSERT_TRUE(ui.Tap(kDetail + "/Frame/Screen/Bottom/BtnEdit"));
    h.Step();  // the menu lays its buttons out
    ASSERT_TRUE(ui.Tap(kDetail + "/Frame/Screen/ChatListMsg/ItemMsg" + std::to_string(kind)));
    ASSERT_TRUE(ui.Tap(kDetail + "/Frame/Screen/Bottom/BtnSendMsg"));
  }
  static std::vector<std::string> Words(const std::vector<ChatDetailItem>& lines) {
    std::vector<std::string> words;
    // A gift is written as id and count around the letter x, so 30 coins read "[gift 0x30]": item
    // 0, count 30, not a hexadecimal number.
    for (const ChatDetailItem& l : lines) words.push_back(l.isGift ? "[gift " + std::to_string(l.giftId) + "x" + std::to_string(l.count) + "]" : l.words);
    return words;
  }
  std::vector<std::string> History(int npcId) { return Words(ChatHistory::Load(npcId)); }
  std::string Bubble(int n) { return kDetail + "/Frame/Screen/ChatList/Viewport/ChatContent/Bubble" + std::to_string(n); }
  // The open toast's text once typed in (empty when none is open).
  std::string ToastText() {
    // A second lets the text finish typing. It also passes for the rest of the game, so read the
    // history first if a pending reply must not count.
    h.RunFor(1);
    if (!panels().IsOpen<PanelToast>()) return "";
    // The toast has two layouts; the text is taken from the one that is active.
    return ui.IsActive("UIRoot/Pop/PanelToast/bg") ? ui.Text("UIRoot/Pop/PanelToast/bg/TxtTip")
                                                   : ui.Text("UIRoot/Pop/PanelToast/bg2/TxtTip2");
  }
  void CloseToast() {
    // The toast may close by itself during these two seconds, hence the check before the tap.
    h.RunFor(2);
    if (panels().IsOpen<PanelToast>()) ui.Tap("UIRoot/Pop/PanelToast/mask");
    h.Step();
  }
  int Affection(int npcId) { return ToolsUtil::GetHaoGanVal(npcId); }
  void FillBag() {
    EditRole([](RoleInfo& r) {
      for (ItemData_SO& slot : r.BagDataList) slot = ItemData_SO{.itemId = 50, .itemCount = 1};
    });
  }

  const std::string kDetail = "UIRoot/Common/PanelChatDetail";
  const std::string kList = "UIRoot/Common/PanelChat";
};

}  // namespace Veltric::testing
