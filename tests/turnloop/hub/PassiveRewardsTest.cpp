/*
 * Checks what reaches the player without a place being chosen: chat messages written once a turn,
 * coins for a video or a share, gift items, and the talk that follows an agreed date. Each test
 * writes saved data and role fields, triggers one entry point, then reads back chat histories,
 * coins, bag slots or screen texts. Hub, panels and tests meet in the values saved through
 * ToolsUtil, so the keys must be written before the trigger runs. Message rolls come from a
 * scripted list, which makes the number and order of draws part of the checked behaviour.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "campus/phone/ChatHistory.h"
#include "core/ui/PanelGetAward.h"
#include "core/ui/PanelToast.h"
#include "engine/random/ScriptedRandom.h"
#include "startup/ads/PanelSmallVideo.h"
#include "startup/title/PanelLogin.h"
#include "tests/turnloop/hub/HubFixture.h"
#include "turnloop/date/PanelTalkChat.h"
#include "turnloop/hub/PassiveMessages.h"
#include "turnloop/story/PendingScreens.h"

namespace Veltric::testing {
namespace {

// The names are the characters who may send the row. The tellers run parallel to the lines: 1 is
// the character speaking, 0 the player, so {1, 0} gives a message and the player's reply.
ChatData Row(std::vector<int> names, std::vector<int> tellers, std::vector<std::string> lines, int rate, int special = 0,
             int price = 0) {
  return ChatData{.name = names, .teller = tellers, .chatInfo = lines, .speicalEvent = special, .giftPrice = price, .rate = rate};
}

class PassiveRewards : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    // These affections are the limits the rolls are compared with: 40 for 101 and 100 for 103.
    // Character 104 is left out on purpose and so counts as 0.
    ToolsUtil::SaveData(K::save_keyHaoGanDuNpc, std::map<int, int>{{1, 100}, {101, 40}, {103, 100}});
  }
  // The video test turns this switch off; it is put back so that the next test starts in release
  // mode.
  void TearDown() override { Gm().IsProdect = true; }
  // Flattens a saved history to one string per line so that a whole chat compares in one
  // expectation. A gift shows as item id and count, so 1800 of item 0 reads "[gift 0x1800]", and
  // npcId 0 marks the player's own line.
  static std::vector<std::string> Lines(int npc) {
    std::vector<std::string> out;
    for (const ChatDetailItem& l : ChatHistory::Load(npc))
      out.push_back((l.isGift ? "[gift " + std::to_string(l.giftId) + "x" + std::to_string(l.count) + "]" : l.words) +
                    (l.npcId == 0 ? " (me)" : ""));
    return out;
  }
  // Runs one generation with exactly the given draws. The scripted source has to live through the
  // call, and no draw may be left over, so a roll that is skipped fails the test. The returned ids
  // must also equal the saved unread list, and the turn must be marked as checked.
  std::vector<int> Generate(std::vector<double> draws) {
    engine::ScriptedRandom random(std::move(draws));
    std::vector<int> unread = PassiveMessages::Generate();
    EXPECT_EQ(random.left(), 0u);
    EXPECT_EQ(ToolsUtil::LoadData<std::vector<int>>(K::save_keyNewChatId), unread);
    EXPECT_TRUE(ToolsUtil::LoadData<bool>(K::save_keyTurnCheckChat));
    return unread;
  }
};

using Ids = std::vector<int>;
using Texts = std::vector<std::string>;

TEST_F(PassiveRewards, TheFirstSuccessfulRowOfACharacterWinsAndAChanceOfHundredFailsOnlyAtHundred) {
  // Four names take four draws, in row order. The third draw, 0, would win for 101, but its first
  // row has already been taken; the draw is still used up. The last one shows that 0 is not below
  // an affection of 0.
  Gm().beiDongChatData = {Row({101, 103}, {1, 0}, {"明早帮我答个到！", "好的"}, 100), Row({101}, {1}, {"第二行"}, 100),
                          Row({104}, {1}, {"没有好感不会来"}, 100)};
  // 101: 39.9 < 40; 103: 100 is not below 100; 101 again: taken already; 104: affection 0.
  EXPECT_EQ(Generate({39.9, 100, 0, 0}), Ids{101});
  EXPECT_EQ(Lines(101), (Texts{"明早帮我答个到！", "好的 (me)"}));
  EXPECT_TRUE(Lines(103).empty());
}

TEST_F(PassiveRewards, PocketMoneyOnItsTurnsComesFirstAndTheMotherMayBeListedTwice) {
  EditRole([](RoleInfo& r) { r.CurrentTurn = 12; r.TeZiList = {7}; });
  Gm().beiDongChatData = {Row({1}, {1}, {"记得按时吃饭。"}, 100, 1, 30)};
  // Only one draw is scripted for two entries: the pocket money takes no roll, and the 50 belongs
  // to the row, where it is below the mother's 100. Her id is kept twice, once for each source.
  EXPECT_EQ(Generate({50}), (Ids{1, 1}));
  EXPECT_EQ(Lines(1), (Texts{"[gift 0x1800]", "来，这1800元钱你收下。你一个人在外面，千万不要亏了自己。", "[gift 0x30]",
                             "记得按时吃饭。"}));
  const auto lines = ChatHistory::Load(1);
  EXPECT_LT(lines[0].time, lines[2].time) << "each gift line has a time of its own";
}

TEST_F(PassiveRewards, NoPocketMoneyWithTalentSixOrOutsideItsTurns) {
  // With no rows there is nothing to roll for, so the draw lists are empty. Each half breaks one
  // condition only: first the right turn with the talent, then no talent on turn 13.
  Gm().beiDongChatData.clear();
  EditRole([](RoleInfo& r) { r.CurrentTurn = 12; r.TeZiList = {6}; });
  EXPECT_TRUE(Generate({}).empty());
  EditRole([](RoleInfo& r) { r.CurrentTurn = 13; r.TeZiList = {}; });
  EXPECT_TRUE(Generate({}).empty());
  EXPECT_TRUE(Lines(1).empty());
}

TEST_F(PassiveRewards, TextLinesTrimTheHistoryAndGiftLinesDoNot) {
  std::vector<ChatDetailItem> old;
  for (int i = 0; i < 10; ++i) ChatHistory::Append(old, ChatDetailItem{.npcId = 103, .words = std::to_string(i), .time = i}, true);
  ChatHistory::Save(103, old);
  Gm().beiDongChatData = {Row({103}, {1, 1}, {"甲", "乙"}, 100, 2, 60)};
  EXPECT_EQ(Generate({0, 1}), Ids{103});  // the roll, then the item drawn among those of 60 coins or less
  const auto lines = ChatHistory::Load(103);
  // Ten old lines, one gift and two texts make 13; the two texts push out "0" and "1", which
  // leaves 11. The old lines "2" to "9" fill places 0 to 7, so the gift stands at 8 with both
  // texts behind it.
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines.front().words, "2");
  EXPECT_EQ(lines[8].giftId, 11);
  EXPECT_EQ(lines.back().words, "乙");
}

TEST_F(PassiveRewards, TheHubWritesOnceATurnBeforeTheFreeTimeAndShowsThePhonesDot) {
  Gm().beiDongChatData = {Row({103}, {1}, {"在吗？"}, 100)};
  // State 2 is the step before free time, in which opening the hub writes the messages; state 3 is
  // free time itself.
  EditRole([](RoleInfo& r) { r.GameTypeStaues = 2; });
  {
    engine::ScriptedRandom random({1});  // the roll of 103
    Open();
    EXPECT_EQ(Lines(103), Texts{"在吗？"});
  }
  EditRole([](RoleInfo& r) { r.GameTypeStaues = 3; });
  h.app().bus().Send(EventUpdateButtonState{false});
  bool dot = false;
  for (engine::GameObject* b : hub()->buttons())
    if (b->activeSelf() && b->Find("Text")->GetComponent<engine::Text>()->text() == "手机") dot = b->Find("GoChatRed")->activeSelf();
  EXPECT_TRUE(dot) << "the dot stays while a message is unread";
  EditRole([](RoleInfo& r) { r.GameTypeStaues = 2; });
  // The affection of 103 is 100, so another roll would almost surely add a second line. An
  // unchanged history therefore shows that no roll was made.
  hub()->CheckEventByStaues();  // the flag keeps a second run of the turn from writing again
  EXPECT_EQ(Lines(103), Texts{"在吗？"});
}

// ---------------------------------------------------------------- coin video and share

TEST_F(PassiveRewards, TheCoinVideoPaysByTurnThreeTimesADay) {
  Gm().IsProdect = false;  // the reward comes at once
  EditRole([](RoleInfo& r) { r.CurrentTurn = 92; r.GameTypeStaues = 3; });
  Open();
  ASSERT_TRUE(ui.Tap(std::string(kHub) + "/GoRole/BtnAddCoin"));
  ASSERT_TRUE(panels().IsOpen<PanelSmallVideo>());
  EXPECT_EQ(ui.Text("UIRoot/Common/PanelSmallVideo/Frame/TxtVideoDesc"),
            "<color=#333333>观看一段视频</color><color=#ff3f3f>获得5600金钱\n</color><color=#333333>(当日剩余3次)</color>");
  ASSERT_TRUE(ui.Tap("UIRoot/Common/PanelSmallVideo/Frame/BtnCommonVideo"));
  // The 2000 coins of the start plus the 5600 offered on turn 92. The counter holds the videos
  // still left, so it falls from 3 to 2.
  EXPECT_EQ(Role().Coins, 7600);
  EXPECT_EQ(Text("GoRole/CoinBox/TxtPlayerCoin"), "7600");
  EXPECT_EQ(ToolsUtil::LoadData<int>(K::save_keyGetCoinVideoCount), 2);
  h.Step();
  // Sets the remaining count to zero directly, which reaches the daily limit without playing the
  // other two videos.
  ToolsUtil::SaveData(K::save_keyGetCoinVideoCount, 0);
  ASSERT_TRUE(ui.Tap(std::string(kHub) + "/GoRole/BtnAddCoin"));
  EXPECT_FALSE(panels().IsOpen<PanelSmallVideo>());
  h.RunFor(1);
  EXPECT_EQ(ui.Text("UIRoot/Pop/PanelToast/bg2/TxtTip2"), "当日已无法获得更多金钱");
}

TEST_F(PassiveRewards, ARewardArrivingAfterItsHubClosedGrantsNothing) {
  Gm().IsProdect = true;
  EditRole([](RoleInfo& r) { r.GameTypeStaues = 3; });
  Open();
  ASSERT_TRUE(ui.Tap(std::string(kHub) + "/GoRole/BtnAddCoin"));
  // The offer is copied out of the panel, because CloseAll takes away the panel that holds it. Its
  // callback is then run late, as by a video that ends after the hub has gone, and must leave the
  // 2000 coins alone.
  const auto offer = std::any_cast<PanelSmallVideoData>(panels().Get<PanelSmallVideo>()->openData());
  panels().CloseAll();
  h.Step();
  offer.funcBack();
  EXPECT_EQ(Role().Coins, 2000);
}

TEST_F(PassiveRewards, TheShareRewardOnceADay) {
  EditRole([](RoleInfo& r) { r.GameTypeStaues = 3; });
  Open();
  hub()->ShareWithReward();
  EXPECT_EQ(Role().Coins, 2200);
  EXPECT_EQ(ToolsUtil::LoadCommonOr<int>(K::save_keyCommonShuChongVideoCount, 0), 200);
  EXPECT_TRUE(ToolsUtil::LoadData<bool>(K::save_keyNewHaveShare));
  // The second call finds the share mark set by the first, so neither the coins nor the shared
  // counter move again.
  hub()->ShareWithReward();
  EXPECT_EQ(Role().Coins, 2200);
  EXPECT_EQ(ToolsUtil::LoadCommonOr<int>(K::save_keyCommonShuChongVideoCount, 0), 200);
}

// ---------------------------------------------------------------- gift codes

TEST_F(PassiveRewards, GiftCodesSkipBadCountsAndUnknownItemsAndGrantTheRest) {
  EditRole([](RoleInfo& r) { r.GameTypeStaues = 3; });
  Open();
  ::testing::internal::CaptureStderr();
  // Items 99 and 98 go to the common counter, 2600 together, and not into the bag. A count of 0,
  // an unknown item and a count of 10000 are each passed over without stopping the rest. Item 12
  // with count 2 takes two bag slots, and the slot after them stays 0, which is empty.
  h.app().bus().Send(EventGiftCode{{{99, 2}, {98, 3}, {10, 0}, {777, 1}, {11, 10000}, {12, 2}}});
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(ToolsUtil::LoadCommonOr<int>(K::save_keyCommonShuChongCount, 0), 2600);
  EXPECT_EQ(Role().BagDataList[0].itemId, 12);
  EXPECT_EQ(Role().BagDataList[1].itemId, 12);
  EXPECT_EQ(Role().BagDataList[2].itemId, 0);
  EXPECT_NE(log.find("item 777 is not in the item table"), std::string::npos) << log;
  EXPECT_NE(log.find("item 11 with count 10000"), std::string::npos) << log;
  ASSERT_TRUE(panels().IsOpen<PanelGetAward>());
  // The award screen names each granted item once, whatever its count, and none of the skipped
  // ones.
  EXPECT_EQ(std::any_cast<PanelGetAwardData>(panels().Get<PanelGetAward>()->openData()).itemList, (Ids{99, 98, 12}));
}

TEST_F(PassiveRewards, PendingGiftItemsOfTheTitleScreenSkipWhatCannotBeGranted) {
  ToolsUtil::SaveCommon(K::save_keyPendingGiftItems, std::vector<GiftCodeItem>{{777, 1}, {10, 1}, {11, 0}});
  PanelLogin::GrantPendingGifts();
  EXPECT_EQ(Role().BagDataList[0].itemId, 10);
  EXPECT_EQ(Role().BagDataList[1].itemId, 0);
  // The fallback is a list with one entry, so an empty result proves that an emptied list was
  // stored and that the key was not simply absent.
  EXPECT_TRUE(ToolsUtil::LoadCommonOr<std::vector<GiftCodeItem>>(K::save_keyPendingGiftItems, {{1, 1}}).empty());
}

// ---------------------------------------------------------------- the date talk

class DateTalk : public PassiveRewards {
 protected:
  // Writes the saved state of an agreed date: that it was agreed, with whom, and whether the
  // player went out to the map. The last value decides between the arrival talk and the
  // missed-date talk.
  void Agree(int npc, bool wentOut) {
    ToolsUtil::SaveData(K::save_keyChatYueHuiSucess, true);
    ToolsUtil::SaveData(K::save_keyYueHuiNpcId, npc);
    ToolsUtil::SaveData(K::save_keyYueHuiEnterMap, wentOut);
  }
  std::vector<std::string> calls;
  const std::string kTalk = "UIRoot/Common/PanelTalkChat";
};

TEST_F(DateTalk, ArrivalShowsTheCharactersLineAndGoesOutOnTheTap) {
  Agree(101, true);
  PendingScreens::DateTalk([this] { calls.push_back("enter map"); });
  ASSERT_TRUE(panels().IsOpen<PanelTalkChat>());
  EXPECT_EQ(ui.Text(kTalk + "/GoContent/Box/NameLeft/TxtLeftName"), "张宇");
  EXPECT_EQ(ui.Text(kTalk + "/GoContent/Box/CurrText"), "你来啦，走，去球场！");
  EXPECT_TRUE(calls.empty());
  ASSERT_TRUE(ui.Tap(kTalk + "/Bg"));
  EXPECT_EQ(calls, Texts{"enter map"});
  EXPECT_FALSE(panels().IsOpen<PanelTalkChat>());
  EXPECT_EQ(ToolsUtil::GetHaoGanVal(101), 40);
}

TEST_F(DateTalk, AMissedDateCostsTenAffectionWhenItsToastCloses) {
  Agree(101, false);
  // The affection is read when the callback runs, not when it is made, so the recorded text shows
  // which came first. It says 30 only if the 10 were taken before the callback.
  PendingScreens::DateTalk([this] { calls.push_back("end free time at " + std::to_string(ToolsUtil::GetHaoGanVal(101))); });
  EXPECT_EQ(ui.Text(kTalk + "/GoContent/Box/CurrText"), "你怎么没来？我等了好久。");
  ASSERT_TRUE(ui.Tap(kTalk + "/GoContent/Box/BtnContinue"));
  h.RunFor(1);
  EXPECT_EQ(ui.Text("UIRoot/Pop/PanelToast/bg/TxtTip"), "<color=#333333>张宇</color>对你的好感度下降了！");
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(ToolsUtil::GetHaoGanVal(101), 40);
  // The loss waits for the toast to close: until the mask is tapped the affection is still 40 and
  // the callback has not run.
  h.RunFor(2);
  ASSERT_TRUE(ui.Tap("UIRoot/Pop/PanelToast/mask"));
  EXPECT_EQ(calls, Texts{"end free time at 30"}) << "affection first, then the end of the free time";
  EXPECT_FALSE(panels().IsOpen<PanelTalkChat>());
}

// The first call has an agreed date but no character id, the second an id without a row. Both must
// run the callback at once and open no talk, or the turn could not go on.
TEST_F(DateTalk, ADateWithoutItsCharacterOrRowCountsAsNotAgreed) {
  ToolsUtil::SaveData(K::save_keyChatYueHuiSucess, true);
  PendingScreens::DateTalk([this] { calls.push_back("ends"); });
  Agree(555, false);
  PendingScreens::DateTalk([this] { calls.push_back("ends"); });
  EXPECT_EQ(calls, (Texts{"ends", "ends"}));
  EXPECT_FALSE(panels().IsOpen<PanelTalkChat>());
}

}  // namespace
}  // namespace Veltric::testing
