/*
 * Exercises the phone's chat from the stored history up to the widgets. The history tests call
 * ChatHistory on plain vectors; the others build on PhoneTest, seed the save, open a panel, tap
 * widgets by path and then compare both the widget texts and what was saved. The save is the state
 * shared between the steps, so a closed and reopened conversation must show the same claims. A tap
 * needs a laid-out screen, which is why a step of the game runs between opening a panel and
 * tapping its rows or bubbles.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/campus/phone/PhoneFixture.h"

namespace Veltric::testing {
namespace {

// The default time of 1 suits cases where the time plays no part; pass one when the order or
// identity of lines matters.
ChatDetailItem Line(const std::string& words, std::int64_t time = 1) {
  return ChatDetailItem{.npcId = 101, .words = words, .time = time};
}

// Words and times both count from 1, so the first surviving word tells how many lines were
// dropped: a front of "2" means exactly one is gone.
std::vector<ChatDetailItem> Numbered(int n) {
  std::vector<ChatDetailItem> lines;
  for (int i = 1; i <= n; ++i) lines.push_back(Line(std::to_string(i), i));
  return lines;
}

// ---------------------------------------------------------------- history

struct TrimCase {
  std::string name;
  int before;
  bool trim;
  std::string first, last;
  size_t size;
  // googletest finds this by argument-dependent lookup and prints the case's name in a failure
  // instead of its raw bytes.
  friend void PrintTo(const TrimCase& c, std::ostream* os) { *os << c.name; }
};
class HistoryTrim : public ::testing::TestWithParam<TrimCase> {};

// Trimming removes at most one line per append and only when the list has grown past ten. It is
// not a cut down to ten: 12 lines plus one make 13, and 12 remain.
TEST_P(HistoryTrim, AppendKeepsTheLastTenWhenTrimming) {
  const TrimCase& c = GetParam();
  std::vector<ChatDetailItem> lines = Numbered(c.before);
  // Time 100 lies after all the numbered times, so the new line belongs at the end without any
  // adjustment of its time.
  ChatHistory::Append(lines, Line("new", 100), c.trim);
  EXPECT_EQ(lines.size(), c.size);
  EXPECT_EQ(lines.front().words, c.first);
  EXPECT_EQ(lines.back().words, c.last);
}

// Ten and nine sit on the two sides of the limit: 10 + 1 = 11 drops the line "1", while 9 + 1 = 10
// drops nothing. The last case shows that without the flag the list may grow to 11. The case names
// become parts of test names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Phone, HistoryTrim,
                         ::testing::Values(TrimCase{"TenAndOneKeepsTwoToEleven", 10, true, "2", "new", 10},
                                           TrimCase{"NineAndOneKeepsAll", 9, true, "1", "new", 10},
                                           TrimCase{"TwelveFromTheHubDropOnlyOne", 12, true, "2", "new", 12},
                                           TrimCase{"GiftLinesOfTheHubDoNotTrim", 10, false, "1", "new", 11}),
                         [](const auto& info) { return info.param.name; });

// A time that is already taken moves on by one, so three lines at 500 become 500, 501 and 502.
// Gifts are claimed by contact and time, which makes distinct times within a history necessary.
TEST(PhoneHistory, LinesOfOneMillisecondGetIncreasingTimesAndNamesAreFilledIn) {
  std::vector<ChatDetailItem> lines;
  for (int i = 0; i < 3; ++i) ChatHistory::Append(lines, Line("x", 500), true);
  EXPECT_EQ(lines[0].time, 500);
  EXPECT_EQ(lines[1].time, 501);
  EXPECT_EQ(lines[2].time, 502);
  RoleInfo role;
  role.FirstName = "林";
  role.LastName = "小满";
  // Both occurrences of the mark are replaced, with FirstName before LastName and no space between
  // them.
  EXPECT_EQ(ChatHistory::Shown("{0}，别忘了{0}", role), "林小满，别忘了林小满");
  EXPECT_EQ(ChatHistory::Key(101), "save_keyChatHisStory_Chat101_");
}

// ---------------------------------------------------------------- friend list

TEST_F(PhoneTest, FriendListRowsShowUnreadMarksTheLastLineAndItsTime) {
  // 999 is in the friend list on purpose without a character behind it, to show that one bad
  // contact does not keep the other rows from being built.
  ToolsUtil::SaveData(K::save_keyFriendList, std::vector<int>{1, 101, 102, 999});
  ToolsUtil::SaveData(K::save_keyNewChatId, std::vector<int>{101});
  // The role is at turn 2, so a last line of turn 2 reads as just now, while the line of turn 1
  // for 102 reads as some days ago. The turn decides this, as both lines carry the same time.
  ChatHistory::Save(101, {ChatDetailItem{.npcId = 101, .words = "{0}，上课了！", .time = 1, .turn = 2}});
  ChatHistory::Save(102, {ChatDetailItem{.npcId = 102, .words = "好久不见", .time = 1, .turn = 1}});
  ChatHistory::Save(1, {ChatDetailItem{.npcId = 1, .isGift = true, .giftStaues = true, .count = 300, .time = 1, .turn = 2}});
  ::testing::internal::CaptureStderr();
  // The rows are built while the panel opens, so the capture of stderr spans just this call and
  // ends before the widgets are examined.
  ASSERT_TRUE(panels().Open<PanelChat>(PanelChatData{}, engine::PanelManager::kCommon));
  const std::string log = ::testing::internal::GetCapturedStderr();
  const std::string row = kList + "/Frame/Screen/ChatList/Viewport/ChatContent/ChatItem";
  EXPECT_TRUE(ui.IsActive(row + "101/messbg"));
  EXPECT_FALSE(ui.IsActive(row + "102/messbg"));
  EXPECT_EQ(ui.Text(row + "101/TxtDetail"), "林小满，上课了！");
  EXPECT_EQ(ui.Text(row + "101/TxtTime"), "刚刚");
  EXPECT_EQ(ui.Text(row + "102/TxtTime"), "前几天");
  // The 40 comes from the affection the fixture saved for 101.
  EXPECT_EQ(ui.Text(row + "101/TxtHeart"), "40");
  EXPECT_EQ(ui.Text(row + "1/TxtName"), "妈妈");
  EXPECT_EQ(ui.Text(row + "1/TxtDetail"), "") << "a gift line has no words";
  // A contact without a character row shows an empty row and says so.
  EXPECT_EQ(ui.Text(row + "999/TxtName"), "");
  EXPECT_NE(log.find("contact 999 has no character row"), std::string::npos) << log;

  h.Step();
  // Tapping a row swaps the list for the conversation and removes that contact from the unread
  // list. As 101 was the sole entry, the saved list ends up empty.
  ASSERT_TRUE(ui.Tap(row + "101"));
  EXPECT_FALSE(panels().IsOpen<PanelChat>());
  ASSERT_NE(chat(), nullptr);
  EXPECT_EQ(chat()->npcId(), 101);
  EXPECT_TRUE(ToolsUtil::LoadData<std::vector<int>>(K::save_keyNewChatId).empty());
}

TEST_F(PhoneTest, AHeadOpensTheProfileCardExceptTheMothers) {
  ASSERT_TRUE(panels().Open<PanelChat>(PanelChatData{}, engine::PanelManager::kCommon));
  h.Step();
  const std::string row = kList + "/Frame/Screen/ChatList/Viewport/ChatContent/ChatItem";
  // The mother's head accepts the tap but opens nothing. It has to be tried before 102's, since
  // afterwards an open card would hide the difference.
  ASSERT_TRUE(ui.Tap(row + "1/SprHead"));
  EXPECT_FALSE(panels().IsOpen<PanelUserInfo>());
  ASSERT_TRUE(ui.Tap(row + "102/SprHead"));
  ASSERT_TRUE(panels().IsOpen<PanelUserInfo>());
  const std::string card = "UIRoot/Common/PanelUserInfo/Frame/";
  EXPECT_EQ(ui.Text(card + "TxtName"), "陈思思");
  EXPECT_EQ(ui.Text(card + "Fields/TxtBir"), "11月2日");
  EXPECT_EQ(ui.Text(card + "Fields/TxtBlood"), "B");
  EXPECT_EQ(ui.Text(card + "Fields/TxtShenG"), "165cm");
  EXPECT_EQ(ui.Text(card + "Fields/TxtXingz"), "天蝎座");
  EXPECT_EQ(ui.Text(card + "Fields/TxtXuex"), "江城大学");
  EXPECT_EQ(ui.Text(card + "Fields/TxtZuanye"), "文学院");
  EXPECT_EQ(ui.Text(card + "Fields/TxtAiH"), "读书");
  EXPECT_EQ(ui.Text(card + "InfoBox/TxtInfo"), "班长，做事认真负责");
  // Indexes on both sides of the valid range give an empty text, so a character with an unknown
  // blood type leaves the field blank.
  EXPECT_EQ(PanelUserInfo::BloodText(4), "");
  EXPECT_EQ(PanelUserInfo::BloodText(-1), "");
}

// ---------------------------------------------------------------- the conversation's menu

struct MenuCase {
  std::string name;
  int npc, turn;
  // When set, the contact is already in the saved list of idle chats before the conversation
  // opens.
  bool idleUsed;
  std::vector<int> shown;  // ItemMsg kinds shown
  bool giftButton;
  friend void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.name; }
};
class ChatMenu : public PhoneTest, public ::testing::WithParamInterface<MenuCase> {};

// Compares the complete set of visible messages, so one too many fails just like one missing.
TEST_P(ChatMenu, OffersTheMessagesOfTheCharacterAndTurn) {
  const MenuCase& c = GetParam();
  // Turn and idle list are stored before the panel opens, so the menu sees them whether it reads
  // them on opening or on the tap.
  EditRole([&](RoleInfo& r) { r.CurrentTurn = c.turn; });
  if (c.idleUsed) ToolsUtil::SaveData(K::save_keyXianLiaoID, std::vector<int>{c.npc});
  OpenChat(c.npc);
  ASSERT_TRUE(ui.Tap(kDetail + "/Frame/Screen/Bottom/BtnEdit"));
  std::vector<int> shown;
  // The kinds are probed in rising order, so a case must list its expected kinds in rising order
  // too.
  for (int kind : {0, 1, 2, 3, 4, 6})
    if (ui.IsActive(kDetail + "/Frame/Screen/ChatListMsg/ItemMsg" + std::to_string(kind))) shown.push_back(kind);
  EXPECT_EQ(shown, c.shown);
  EXPECT_EQ(ui.IsActive(kDetail + "/Frame/Screen/Top/BtnSendGift"), c.giftButton);
}

// Turns 5 and 6 enclose the limit from which kind 1 is offered. A used idle chat replaces kind 2
// by kind 6 rather than leaving a gap. The mother's case uses turn 30 to show that a late turn
// still adds neither kind 1 nor the gift button.
INSTANTIATE_TEST_SUITE_P(Phone, ChatMenu,
                         ::testing::Values(MenuCase{"FriendBeforeTurnSixHasNoDate", 101, 5, false, {0, 2}, true},
                                           MenuCase{"FriendFromTurnSixIsInvited", 101, 6, false, {0, 1, 2}, true},
                                           MenuCase{"IdleChatUsedThisTurn", 101, 6, true, {0, 1, 6}, true},
                                           MenuCase{"MotherOnlyMoneyAndGreeting", 1, 30, false, {3, 4}, false}),
                         [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------- sending

struct SendCase {
  std::string name;
  int npc, kind;
  std::vector<std::string> playerLine;  // stored at once
  int pointsSpent;
  friend void PrintTo(const SendCase& c, std::ostream* os) { *os << c.name; }
};
class ChatSend : public PhoneTest, public ::testing::WithParamInterface<SendCase> {};

TEST_P(ChatSend, StoresThePlayersLineAndPaysForIdleChat) {
  const SendCase& c = GetParam();
  // Turn 8 is past the limit of six, so the button of kind 1 exists to be tapped.
  EditRole([](RoleInfo& r) { r.CurrentTurn = 8; });
  OpenChat(c.npc);
  Send(c.kind);
  // No time runs between the send and this read, so the history holds the player's own line at
  // most and no reply yet.
  EXPECT_EQ(History(c.npc), c.playerLine);
  // The fixture grants 3 points: idle chat leaves 2, the other kinds leave 3.
  EXPECT_EQ(Role().LingPai, 3 - c.pointsSpent);
  const auto idle = ToolsUtil::LoadDataOr<std::vector<int>>(K::save_keyXianLiaoID, {});
  // Only kind 2 enters the contact in the idle list, which is what changes the menu for the rest
  // of the turn.
  EXPECT_EQ(idle, c.kind == 2 ? std::vector<int>{c.npc} : std::vector<int>{});
  // After a send the edit line is back at its prompt, so the same message cannot go out again
  // without a new choice.
  EXPECT_EQ(ui.Text(kDetail + "/Frame/Screen/Bottom/EditLine/TxtEdit"), "请输入");
}

INSTANTIATE_TEST_SUITE_P(
    Phone, ChatSend,
    ::testing::Values(SendCase{"GossipShowsNoLineOfThePlayer", 101, 0, {}, 0},
                      SendCase{"DateIsTheInvitationOfTheCharacter", 101, 1, {"周末一起去打球吗？"}, 0},
                      SendCase{"IdleChatCostsAPointAndShowsNoLine", 101, 2, {}, 1},
                      SendCase{"AskingForMoney", 1, 3, {"妈，救救儿子吧，没钱吃饭了T T。"}, 0},
                      SendCase{"AskingAfterHer", 1, 4, {"妈，最近身体还好吧？"}, 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(PhoneTest, SendingNothingOrIdleChatWithoutPointsIsRefused) {
  EditRole([](RoleInfo& r) { r.LingPai = 0; });
  OpenChat(101);
  // Nothing has been chosen yet, so the send button answers with the prompt as a toast.
  ASSERT_TRUE(ui.Tap(kDetail + "/Frame/Screen/Bottom/BtnSendMsg"));
  EXPECT_EQ(ToastText(), "请输入");
  // The first toast has to go, or the next ToastText could read it again.
  CloseToast();
  ASSERT_TRUE(ui.Tap(kDetail + "/Frame/Screen/Bottom/BtnEdit"));
  // Without points the refusal comes at the choice, before anything is sent, so the edit line
  // keeps its prompt and the history stays empty.
  ASSERT_TRUE(ui.Tap(kDetail + "/Frame/Screen/ChatListMsg/ItemMsg2"));
  EXPECT_EQ(ToastText(), "行动力不足");
  EXPECT_EQ(ui.Text(kDetail + "/Frame/Screen/Bottom/EditLine/TxtEdit"), "请输入") << "idle chat is not chosen";
  EXPECT_TRUE(History(101).empty());
}

// ---------------------------------------------------------------- gifts in the history

TEST_F(PhoneTest, TwoGiftsOfOneMillisecondAreClaimedEachOnceByTheirOwnLine) {
  // What the hub writes at a pocket-money turn when a passive row also chose the mother.
  std::vector<ChatDetailItem> lines;
  // Both gifts ask for time 7; Append moves the second to 8, which lets each bubble claim its own
  // line.
  ChatHistory::Append(lines, ChatDetailItem{.npcId = 1, .isGift = true, .giftStaues = true, .count = 300, .time = 7}, false);
  ChatHistory::Append(lines, ChatDetailItem{.npcId = 1, .isGift = true, .giftStaues = true, .count = 100, .time = 7}, false);
  ChatHistory::Save(1, lines);
  OpenChat(1);
  h.Step();
  // Bubbles count from 0, so this is the gift of 100. Claiming the later one first shows that the
  // line is found by its time and not by being the first open gift.
  ASSERT_TRUE(ui.Tap(Bubble(1) + "/ChatGift/BtnItem"));
  EXPECT_EQ(Role().Coins, 2100);
  EXPECT_EQ(ToastText(), "获得了金钱100");
  const auto saved = ChatHistory::Load(1);
  EXPECT_TRUE(saved[0].giftStaues) << "the other gift stays claimable";
  EXPECT_FALSE(saved[1].giftStaues);
  // Reopened: the second bubble is claimed, the first still pays once.
  panels().Close<PanelChatDetail>();
  CloseToast();
  OpenChat(1);
  h.Step();
  EXPECT_FALSE(ui.IsActive(Bubble(1) + "/ChatGift/BtnItem"));
  ASSERT_TRUE(ui.Tap(Bubble(0) + "/ChatGift/BtnItem"));
  // 2100 + 300: the gift left open before the panel closed pays in full after reopening.
  EXPECT_EQ(Role().Coins, 2400);
  // The line is still there but already claimed, so the call returns false for a time that exists.
  EXPECT_FALSE(ChatHistory::MarkClaimed(1, saved[0].time)) << "no gift is claimed twice";
}

// The claim is marked only once the item has found a place; marking it earlier would lose the gift
// on a full bag.
TEST_F(PhoneTest, AnItemGiftTheFullBagCannotTakeStaysClaimable) {
  FillBag();
  ChatHistory::Save(101, {ChatDetailItem{.npcId = 101, .isGift = true, .giftStaues = true, .giftId = 11, .time = 3}});
  OpenChat(101);
  h.Step();
  ASSERT_TRUE(ui.Tap(Bubble(0) + "/ChatGift/BtnItem"));
  EXPECT_EQ(ToastText(), "物品栏已满");
  EXPECT_TRUE(ChatHistory::Load(101)[0].giftStaues);
  EXPECT_TRUE(ui.IsActive(Bubble(0) + "/ChatGift/BtnItem"));
  CloseToast();
  // An empty item frees slot 5 alone, so the gift can land nowhere else. The conversation stays
  // open, which shows that the same button works after a refusal.
  EditRole([](RoleInfo& r) { r.BagDataList[5] = ItemData_SO{}; });
  ASSERT_TRUE(ui.Tap(Bubble(0) + "/ChatGift/BtnItem"));
  EXPECT_EQ(Role().BagDataList[5].itemId, 11);
  EXPECT_EQ(ToastText(), "获得了巧克力");
  EXPECT_FALSE(ChatHistory::Load(101)[0].giftStaues);
}

}  // namespace
}  // namespace Veltric::testing
