/*
 * Plays the scripted replies of the phone chat on a virtual clock, with every random draw fixed in
 * advance. Reply sends one kind of message, lets the script run out and returns the lines it
 * added; tests about timing or interruption send the message themselves and step the clock in
 * small parts. The kinds used are 0 gossip, 1 a date invitation, 2 idle chat, 3 asking the mother
 * for money and 4 greeting her. Besides the lines, the tests check the flags, counters and
 * affection that the replies save.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campus/phone/ChatReplyScript.h"
#include "engine/random/ScriptedRandom.h"
#include "tests/campus/phone/PhoneFixture.h"

namespace Veltric::testing {
namespace {

class ReplyScript : public PhoneTest {
 protected:
  // Sends a message and plays the script out on the virtual clock.
  std::vector<std::string> Reply(int npc, int kind, std::vector<double> draws, int affection = -1) {
    // Created before the chat is opened and kept until the function returns, so the draws in
    // between come from this list.
    engine::ScriptedRandom random(std::move(draws));
    // An open conversation is used again, whatever npc says, and affection is then ignored. To
    // talk to someone else, close the current one first.
    if (!chat()) OpenChat(npc, affection);
    // Counted after opening, so the result holds just the lines that this message caused.
    const size_t before = ChatHistory::Load(npc).size();
    Send(kind);
    h.RunFor(3);
    EXPECT_EQ(random.left(), 0u) << "every scripted draw is made";
    std::vector<std::string> lines = History(npc);
    return {lines.begin() + static_cast<long>(before), lines.end()};
  }
  using Lines = std::vector<std::string>;
};

// ---------------------------------------------------------------- gossip

struct GossipCase {
  // PrintTo below makes a failing case show this name instead of its raw contents.
  std::string name;
  std::vector<double> draws;  // the roll a, the row among the others, the hobby
  std::string line;
  friend void PrintTo(const GossipCase& c, std::ostream* os) { *os << c.name; }
};
class Gossip : public ReplyScript, public ::testing::WithParamInterface<GossipCase> {};

TEST_P(Gossip, NamesAnotherCharactersHobbyAndMarksTheTurn) {
  const GossipCase& c = GetParam();
  EXPECT_EQ(Reply(101, 0, c.draws), Lines{c.line});
  // The turn is marked together with the character who was asked, because the answer to a second
  // attempt depends on whether it goes to the same one.
  EXPECT_TRUE(ToolsUtil::LoadData<bool>(K::save_keyHaveDoneBaGua));
  EXPECT_EQ(ToolsUtil::LoadData<int>(K::save_keyHaveDoneBaGuaNpcId), 101);
}

// A roll of 51 gives the line about a present and 50 the remembered hobby. The row index leaves
// out the character asked: for 101, row 0 is 陈思思, 1 is 刘一鸣 and 2 is 苏晓雨. Draws {50, 0, 1}
// therefore name the second hobby of 陈思思.
INSTANTIATE_TEST_SUITE_P(
    Phone, Gossip,
    ::testing::Values(GossipCase{"RollOf51TellsOfAPresent", {51, 1, 0}, "你说刘一鸣吗？他很喜欢打游戏的！上次我送了他一份，他高兴了很久呢！"},
                      GossipCase{"RollOf50RemembersTheHobby", {50, 0, 1}, "我想想……陈思思的爱好，好像是做手账来着！"},
                      GossipCase{"SheForAGirl", {99, 2, 0}, "你说苏晓雨吗？她很喜欢写诗的！上次我送了她一份，她高兴了很久呢！"}),
    [](const auto& info) { return info.param.name; });

TEST_F(ReplyScript, GossipOnceATurnAndTheAnswerComesHalfASecondLater) {
  ToolsUtil::SaveData(K::save_keyHaveDoneBaGua, true);
  ToolsUtil::SaveData(K::save_keyHaveDoneBaGuaNpcId, 101);
  OpenChat(101);
  Send(0);
  // The two waits enclose the half second: nothing after 0.4, the answer after 0.6.
  h.RunFor(0.4);
  EXPECT_TRUE(History(101).empty());
  h.RunFor(0.2);
  EXPECT_EQ(History(101), Lines{"嗯，今天想聊点什么呢？"});
  // Without closing, Reply would go on in the conversation with 101.
  panels().Close<PanelChatDetail>();
  h.Step();
  // A different character gives a different refusal, and the empty list shows that no draw is
  // made.
  EXPECT_EQ(Reply(102, 0, {}), Lines{"八卦？我最喜欢啦！快说快说！"});
  EXPECT_EQ(ToolsUtil::LoadData<int>(K::save_keyHaveDoneBaGuaNpcId), 101) << "nothing changes";
}

TEST_F(ReplyScript, GossipSkipsCharactersWithoutHobbiesAndHasASafeAnswerWhenNoneIsLeft) {
  for (HobbyData& row : Gm().hobbyDataList)
    if (row.ID != 102) row.hobby = {""};
  ::testing::internal::CaptureStderr();
  // Only 陈思思 is left to tell of: one row to draw from.
  EXPECT_EQ(Reply(101, 0, {10, 0, 0}), Lines{"我想想……陈思思的爱好，好像是读书来着！"});
  panels().Close<PanelChatDetail>();
  h.Step();
  // The first gossip marked the turn; unless that is cleared, 102 would answer with the
  // once-a-turn refusal and never look for a hobby.
  ToolsUtil::SaveData(K::save_keyHaveDoneBaGua, false);
  // 102 may not gossip about herself, and no other row has a hobby left, so there is nothing to
  // draw.
  EXPECT_EQ(Reply(102, 0, {}), Lines{"嗯，今天想聊点什么呢？"});
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("lists no hobby"), std::string::npos);
}

// ---------------------------------------------------------------- date invitations

struct DateCase {
  // The draw is expected to be consumed in every case, including the one where a date was agreed
  // before.
  std::string name;
  int affection, dataRate;
  double draw;
  bool agreedBefore;
  bool accepted;
  friend void PrintTo(const DateCase& c, std::ostream* os) { *os << c.name; }
};
class DateInvitation : public ReplyScript, public ::testing::WithParamInterface<DateCase> {};

TEST_P(DateInvitation, AcceptedByChanceOncePerTurn) {
  const DateCase& c = GetParam();
  EditRole([](RoleInfo& r) { r.CurrentTurn = 8; });
  for (GiftData& row : Gm().giftListData)
    if (row.ID == 102) row.dataRate = c.dataRate;
  if (c.agreedBefore) {
    ToolsUtil::SaveData(K::save_keyChatYueHuiSucess, true);
    ToolsUtil::SaveData(K::save_keyYueHuiNpcId, 101);
  }
  const Lines lines = Reply(102, 1, {c.draw}, c.affection);
  EXPECT_EQ(lines, (Lines{"周末一起去图书馆吗？", c.accepted ? "好的，图书馆见。" : "最近要准备考试，改天吧。"}));
  EXPECT_EQ(ToolsUtil::LoadDataOr<bool>(K::save_keyChatYueHuiSucess, false), c.accepted || c.agreedBefore);
  // A refusal must leave an earlier agreement alone: with 101 already saved, the id stays 101 and
  // does not become 102.
  EXPECT_EQ(ToolsUtil::LoadDataOr<int>(K::save_keyYueHuiNpcId, 0), c.accepted ? 102 : c.agreedBefore ? 101 : 0);
}

// A draw equal to the chance is accepted, as 1.0 against 1.0 shows, but a chance of zero is
// refused even with a draw of 0.0.
INSTANTIATE_TEST_SUITE_P(Phone, DateInvitation,
                         ::testing::Values(DateCase{"ChanceOfThreeTenthsJustUnder", 25, 60, 0.29, false, true},
                                           DateCase{"ChanceOfThreeTenthsJustOver", 25, 60, 0.31, false, false},
                                           DateCase{"CertainEvenWithADrawOfOne", 100, 100, 1.0, false, true},
                                           DateCase{"AlreadyAgreedWithAnother", 100, 100, 0.0, true, false},
                                           DateCase{"NoAffectionNoDate", 0, 100, 0.0, false, false}),
                         [](const auto& info) { return info.param.name; });

// Both inputs are percentages: 25 and 60 give sqrt(0.25) * 0.6 = 0.3.
TEST(PhoneDateChance, IsTheRootOfAffectionTimesTheRate) {
  EXPECT_FLOAT_EQ(ChatReplyScript::DateChance(25, 60), 0.3f);
  EXPECT_FLOAT_EQ(ChatReplyScript::DateChance(100, 100), 1.0f);
  EXPECT_FLOAT_EQ(ChatReplyScript::DateChance(0, 100), 0.0f);
}

// ---------------------------------------------------------------- idle chat

TEST_F(ReplyScript, IdleChatWritesItsRowHalfASecondApartThenRaisesAffection) {
  engine::ScriptedRandom random({2, 1});  // the third row of 张宇 (an item gift), item 巧克力
  OpenChat(101);
  Send(2);
  // Lines come at about 0.5, 1.0 and 1.5 seconds and the affection at 2.0, so each wait ends just
  // past one of these steps.
  h.RunFor(0.55);
  EXPECT_EQ(History(101), Lines{"[gift 11x0]"});
  EXPECT_TRUE(chat()->isPlayXianLiao);
  // The tap itself succeeds; the panel ignores it while isPlayXianLiao is set.
  ASSERT_TRUE(ui.Tap(kDetail + "/Frame/Screen/Top/BtnClose"));
  EXPECT_TRUE(panels().IsOpen<PanelChatDetail>()) << "an idle chat cannot be closed";
  h.RunFor(1.0);
  EXPECT_EQ(History(101), (Lines{"[gift 11x0]", "刚在超市抽奖中了个小玩意儿，送你了！", "别客气，拿着吧。"}));
  EXPECT_EQ(Affection(101), 40);
  h.RunFor(0.5);
  EXPECT_FALSE(chat()->isPlayXianLiao);
  EXPECT_EQ(ToastText(), "<color=#ff3535>张宇</color>对你的好感度提高了！");
  EXPECT_EQ(Affection(101), 42);
  EXPECT_TRUE(ChatHistory::Load(101)[0].giftStaues) << "the gift waits to be claimed";
}

TEST_F(ReplyScript, ANewSendStopsAnIdleChatAndTheConversationCanClose) {
  // Gossip takes three draws, for the roll, the row and the hobby, which leaves the first for the
  // idle chat's row.
  engine::ScriptedRandom random({1, 0, 0, 0});
  OpenChat(101);
  Send(2);
  h.RunFor(0.6);
  EXPECT_TRUE(chat()->isPlayXianLiao);
  Send(0);  // gossip: the idle chat's affection is then not given
  EXPECT_FALSE(chat()->isPlayXianLiao);
  // Long enough for the stopped chat to have reached its end, so the unchanged 40 shows that its
  // last step was cancelled too.
  h.RunFor(3);
  EXPECT_EQ(Affection(101), 40);
  ASSERT_TRUE(ui.Tap(kDetail + "/Frame/Screen/Top/BtnClose"));
  EXPECT_FALSE(panels().IsOpen<PanelChatDetail>());
  EXPECT_TRUE(panels().IsOpen<PanelChat>());
}

// With no rows there is no draw and no line, yet the closing step still runs.
TEST_F(ReplyScript, IdleChatWithoutRowsStillEndsWithTheAffection) {
  Gm().zhuDongChatData.clear();
  EXPECT_TRUE(Reply(104, 2, {}).empty());
  EXPECT_EQ(Affection(104), 12);
}

// ---------------------------------------------------------------- the mother

struct MoneyCase {
  std::string name;
  // An absent counter is a case of its own, since the key is not in the save before it is first
  // written.
  int counter;  // -1: absent
  bool sends;
  friend void PrintTo(const MoneyCase& c, std::ostream* os) { *os << c.name; }
};
class MotherMoney : public ReplyScript, public ::testing::WithParamInterface<MoneyCase> {};

TEST_P(MotherMoney, OnlyAfterMoreThanNineTurnEnds) {
  const MoneyCase& c = GetParam();
  if (c.counter >= 0) ToolsUtil::SaveData(K::save_keyChatMonCount, c.counter);
  // The draw settles the amount of money, so it is scripted only when she sends any: 3 gives 300
  // here, and 0 gives 50 in the closing test.
  const Lines lines = Reply(1, 3, c.sends ? std::vector<double>{3} : std::vector<double>{});
  if (c.sends) {
    EXPECT_EQ(lines, (Lines{"妈，救救儿子吧，没钱吃饭了T T。", "没钱吃饭了？怎么不早说？", "不要饿到自己，妈会心疼的。", "[gift 0x300]",
                            "明天再额外给你邮寄一些零食吧？", "妈，我开玩笑的，我没有那么可怜，你别担心。"}));
    // The last line is the player's own, which the history stores under id 0.
    EXPECT_EQ(ChatHistory::Load(1).back().npcId, 0);
    // Sending starts the count again from zero.
    EXPECT_EQ(ToolsUtil::LoadData<int>(K::save_keyChatMonCount), 0);
  } else {
    EXPECT_EQ(lines, (Lines{"妈，救救儿子吧，没钱吃饭了T T。", "你这孩子，不是才给过你钱的吗？"}));
  }
}

INSTANTIATE_TEST_SUITE_P(Phone, MotherMoney,
                         ::testing::Values(MoneyCase{"NeverBeforeTheTenthTurnEnd", -1, false},
                                           MoneyCase{"NineTurnEndsAreTooFew", 9, false},
                                           MoneyCase{"TenTurnEndsSend", 10, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ReplyScript, ClosingBeforeTheMoneyLineLosesNoMoney) {
  ToolsUtil::SaveData(K::save_keyChatMonCount, 12);
  OpenChat(1);
  Send(3);
  h.RunFor(0.6);
  ASSERT_TRUE(ui.Tap(kDetail + "/Frame/Screen/Top/BtnClose"));
  h.RunFor(3);
  // The counter is still 12 because the conversation closed before the money line; the request can
  // therefore be repeated below.
  EXPECT_EQ(ToolsUtil::LoadData<int>(K::save_keyChatMonCount), 12);
  EXPECT_EQ(History(1), (Lines{"妈，救救儿子吧，没钱吃饭了T T。", "没钱吃饭了？怎么不早说？"}));
  panels().Close<PanelChat>();
  h.Step();
  // Index 3 is the gift line, as in the full script above; the two lines from the interrupted
  // attempt are not counted.
  EXPECT_EQ(Reply(1, 3, {0}).at(3), "[gift 0x50]");
}

TEST_F(ReplyScript, TheGreetingDependsOnTheVacation) {
  EditRole([](RoleInfo& r) { r.CurrentTurn = 21; });
  EXPECT_EQ(Reply(1, 4, {}).back(), "你这孩子是不是晕头了？要真这么关心妈妈，直接敲门来隔壁看看我不就好了吗？");
  // The conversation stays open, so the reply has to read the turn when the message is sent. Turn
  // 21 counts as vacation and turn 20 does not.
  EditRole([](RoleInfo& r) { r.CurrentTurn = 20; });
  EXPECT_EQ(Reply(1, 4, {}).back(), "难得你知道惦记妈妈，真是长大了。妈妈身体很好，你不用担心家里，照顾好自己最重要。");
}

}  // namespace
}  // namespace Veltric::testing
