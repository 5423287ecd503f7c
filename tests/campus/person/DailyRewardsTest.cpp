/*
 * Covers the screens that hand out daily rewards: quests with their video track, the sign-in, the
 * lucky wheel and the perks bought with points. The tests prepare the saves, open a screen, tap or
 * wait, and then compare the saves, the bag and the visible buttons. Two stores are in play:
 * quests and the wheel use SaveData, while sign-in and perks use SaveCommon, and a key has to be
 * read from the store it was written to. A rule shared by several tests is that a chance is spent
 * when its reward is given, not when it is asked for.
 */
#include <cmath>

#include "campus/daily/DayTaskManager.h"
#include "campus/daily/PanelDayTask.h"
#include "campus/daily/PanelLucky.h"
#include "campus/daily/PanelSignDay.h"
#include "campus/daily/SignDayRule.h"
#include "campus/perks/PanelShuChong.h"
#include "campus/perks/ShuChongConfig.h"
#include "core/ui/PanelGetAward.h"
#include "engine/random/ScriptedRandom.h"
#include "tests/campus/person/PersonFixture.h"

namespace Veltric::testing {
namespace {

const std::string kTask = "UIRoot/Common/PanelDayTask/Frame";
const std::string kSign = "UIRoot/Common/PanelSignDay/Frame";
const std::string kWheel = "UIRoot/Common/PanelLucky/Frame";
const std::string kPerks = "UIRoot/Common/PanelShuChong/Frame";

void SaveTasks(std::vector<DayTaskInfo> tasks) { ToolsUtil::SaveData(K::save_keyDayTaskInfo, tasks); }
// Loads the list anew on each call, so a check sees what was saved and not what a screen still
// holds.
std::vector<DayTaskInfo> Tasks() { return ToolsUtil::LoadData<std::vector<DayTaskInfo>>(K::save_keyDayTaskInfo); }

// ---------------------------------------------------------------- daily quests

TEST_F(PersonTest, QuestClaimPaysItsItemOnceAndUnfinishedQuestsOfferTheGoTo) {
  // Init also stores the video track that the screen needs. SaveTasks then replaces the random
  // draw alone, so it must come second.
  DayTaskManager::Instance().Init();
  // Each entry is the quest id, its progress and whether it was claimed. Quest 1 is finished and
  // quest 3 stands at 120 of 500, so one offers the reward and the other the way to the task.
  SaveTasks({{1, 1, false}, {3, 120, false}, {6, 0, false}, {8, 7, false}});
  OpenPanel<PanelDayTask>();
  EXPECT_EQ(ui.Text(kTask + "/TaskContent/Task2/TxtProgress"), "120/500");
  EXPECT_TRUE(ui.IsActive(kTask + "/TaskContent/Task2/BtnGoTo"));
  EXPECT_EQ(ui.Text(kTask + "/TaskContent/Task4/TxtProgress"), "7/1") << "progress beyond the target shows as it is";
  ASSERT_TRUE(ui.Tap(kTask + "/TaskContent/Task1/BtnAward"));
  h.Step();
  EXPECT_EQ(Count(85), 1);
  EXPECT_TRUE(Tasks()[0].awardStaue);
  EXPECT_TRUE(ui.IsActive(kTask + "/TaskContent/Task1/GoDone"));
  // The button goes with the claim, so a second tap cannot pay the item again.
  EXPECT_FALSE(ui.IsActive(kTask + "/TaskContent/Task1/BtnAward"));
  EXPECT_TRUE(panels().IsOpen<PanelGetAward>());
}

struct TrackCase {
  const char* name;
  bool questFifteenToday;
  int videos;
  // Stays 0 without quest 15, however many videos are reported.
  int countAfter;
  float fill;
  float arrowX;
};

class VideoTrack : public PersonTest, public ::testing::WithParamInterface<TrackCase> {};

TEST_P(VideoTrack, AdvancesOnlyOnDaysWithTheVideoQuest) {
  const TrackCase& c = GetParam();
  DayTaskManager::Instance().Init();
  // The second place holds either quest 15 or quest 2, so the list keeps its four entries and the
  // two kinds of day differ in nothing else.
  SaveTasks({{1, 0, false}, {c.questFifteenToday ? 15 : 2, 0, false}, {3, 0, false}, {4, 0, false}});
  for (int i = 0; i < c.videos; ++i) DayTaskManager::Instance().CheckTaskPro(15, 1);
  OpenPanel<PanelDayTask>();
  EXPECT_EQ(ToolsUtil::LoadDataOr<int>(K::save_keyDayVideoCount, 0), c.countAfter);
  // The label shows the true count, even past the end of the track: 9 while the last step needs 8.
  EXPECT_EQ(ui.Text(kTask + "/Arrow/TxtArrowPro"), std::to_string(c.countAfter));
  // The fill goes by steps reached, not by videos divided by eight: 3 videos reach the third of
  // five marks, the middle, so the fill is 0.5 and the arrow stands at 0. Nine videos stop at a
  // fill of 1 and x = 409.
  EXPECT_FLOAT_EQ(h.app().scene().Find(kTask + "/TrackBar/TopTaskFill")->GetComponent<engine::Image>()->fillAmount, c.fill);
  EXPECT_FLOAT_EQ(h.app().scene().Find(kTask + "/Arrow")->transform().localPosition().x, c.arrowX);
  // The video counts at which the five steps unlock; a step is lit from its own count on.
  const std::vector<int> needed = {1, 2, 3, 5, 8};
  for (int j = 0; j < 5; ++j)
    EXPECT_EQ(ui.IsActive(kTask + "/ItemList/Item" + std::to_string(j + 1) + "/GoSel"), c.countAfter >= needed[static_cast<size_t>(j)]) << j;
  if (c.countAfter >= 1) {
    ASSERT_TRUE(ui.Tap(kTask + "/ItemList/Item1/BtnItem"));
    EXPECT_EQ(Count(85), 1);
    EXPECT_TRUE(ui.IsActive(kTask + "/ItemList/Item1/GoDone"));
  }
}

INSTANTIATE_TEST_SUITE_P(Quests, VideoTrack,
                         ::testing::Values(TrackCase{"WithoutTheVideoQuest", false, 3, 0, 0, -406},
                                           TrackCase{"ThreeVideos", true, 3, 3, 0.5f, 0},
                                           TrackCase{"NineVideosFillTheTrack", true, 9, 9, 1, 409}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- full bag

TEST_F(PersonTest, AFullBagRefusesEveryRewardAndSpendsNothing) {
  DayTaskManager::Instance().Init();
  SaveTasks({{1, 1, false}, {2, 0, false}, {3, 0, false}, {4, 0, false}});
  // One watched video makes the first step of the track claimable, so nothing but the full bag can
  // refuse it.
  ToolsUtil::SaveData(K::save_keyDayVideoCount, 1);
  FillBag();
  PanelDayTask* quests = OpenPanel<PanelDayTask>();
  ASSERT_TRUE(ui.Tap(kTask + "/TaskContent/Task1/BtnAward"));
  EXPECT_EQ(Toast(), BagManager::kBagFullTip);
  EXPECT_FALSE(Tasks()[0].awardStaue) << "the quest stays claimable";
  EXPECT_TRUE(ui.IsActive(kTask + "/TaskContent/Task1/BtnAward"));
  // Calls the handler itself for step 0 and item 85, so the refusal is proved there and does not
  // depend on the state of a button.
  quests->OnClickVideoAward(0, 85);
  EXPECT_FALSE(ToolsUtil::LoadData<std::vector<DayTaskVideo>>(K::save_keyDayVideoInfo)[0].awardStaue);
  EXPECT_FALSE(panels().IsOpen<PanelGetAward>());
  panels().Close<PanelDayTask>();
  // Two claims were refused, so two toasts are waited out in turn before the wheel opens.
  h.RunFor(1.5);
  ToastGone();
  h.RunFor(1.5);
  ToastGone();

  OpenPanel<PanelLucky>();
  ASSERT_TRUE(ui.Tap(kWheel + "/BtnGet"));
  // Long enough for the spin to run out, so the full bag is met when the prize is due.
  h.RunFor(8);
  // The default is 1, so an untouched key passes too; only a saved change would fail.
  EXPECT_EQ(ToolsUtil::LoadDataOr<int>(K::save_keyFreeLuckyCount, 1), 1) << "the free spin is not spent";
  EXPECT_TRUE(ui.IsActive(kWheel + "/BtnGet"));
  // All 72 slots still hold item 12, so no prize has pushed one out.
  EXPECT_EQ(Count(12), 72);
}

// ---------------------------------------------------------------- sign-in

TimeInfo At(int year, int month, int day, int hour) { return TimeInfo{month, day, hour, 0, 0, year}; }

struct SignCase {
  const char* name;
  // Empty when the player has never signed, which allows signing at any hour.
  std::optional<TimeInfo> last;
  bool signedFlag;
  TimeInfo now;
  bool canSign;
};

class SignRule : public ::testing::TestWithParam<SignCase> {};

TEST_P(SignRule, FollowsTheGameDay) {
  const SignCase& c = GetParam();
  // The rule gets the last time, the flag and the present as arguments, so these cases need no
  // saves, clock or screen.
  EXPECT_EQ(CanSignToday(c.last, c.signedFlag, c.now), c.canSign);
}

// The game day turns at five in the morning. Signing on the 10th at 3 counts for the 9th, so at 6
// on the 10th the next signing is open, while signing on the 10th at 10 still blocks the 11th at
// 4. Month and year ends follow the same rule. A last signing that lies after the present refuses.
INSTANTIATE_TEST_SUITE_P(
    SignIn, SignRule,
    ::testing::Values(SignCase{"NeverSigned", std::nullopt, false, At(2026, 3, 10, 10), true},
                      SignCase{"SameDayAfterSigning", At(2026, 3, 10, 10), true, At(2026, 3, 10, 23), false},
                      SignCase{"NextDayBeforeFive", At(2026, 3, 10, 10), true, At(2026, 3, 11, 4), false},
                      SignCase{"NextDayFromFive", At(2026, 3, 10, 10), true, At(2026, 3, 11, 5), true},
                      SignCase{"SignedAtThreeBelongsToTheDayBefore", At(2026, 3, 10, 3), true, At(2026, 3, 10, 6), true},
                      SignCase{"NewMonth", At(2026, 1, 31, 23), true, At(2026, 2, 1, 6), true},
                      SignCase{"NewYear", At(2026, 12, 31, 10), true, At(2027, 1, 1, 6), true},
                      SignCase{"ClockSetBack", At(2026, 3, 12, 10), true, At(2026, 3, 11, 10), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PersonTest, SigningPaysPointsOrACostumeAndOnlyTheNextCardIsSignable) {
  OpenPanel<PanelSignDay>();
  EXPECT_TRUE(ui.IsActive(kSign + "/Item1/Gosel"));
  EXPECT_FALSE(ui.IsActive(kSign + "/Item2/Gosel"));
  // Card 2 is tapped before card 1 on purpose: its turn comes after day 1 has been signed.
  ASSERT_TRUE(ui.Tap(kSign + "/Item2"));
  EXPECT_EQ(ToolsUtil::LoadCommonOr<int>(K::save_keyNewSignDay, 0), 0) << "a card whose day before is unsigned ignores taps";
  ASSERT_TRUE(ui.Tap(kSign + "/Item1"));
  h.Step();
  // The first day pays 200 points straight into the perk account of the common store.
  EXPECT_EQ(ToolsUtil::LoadCommonOr<int>(K::save_keyCommonShuChongCount, 0), 200);
  EXPECT_EQ(ToolsUtil::LoadCommonOr<int>(K::save_keyNewSignDay, 0), 1);
  EXPECT_TRUE(ToolsUtil::LoadCommonOr<bool>(K::save_keyHaveSignDay, false));
  EXPECT_EQ(Count(98), 0) << "the points do not go into the bag";
  EXPECT_FALSE(ui.IsActive(kSign + "/Item1/GoSign"));
  // The next game day: day 2 unlocks portrait 0's costume, which toggles.
  ToolsUtil::SaveCommon(K::save_keySignDayTime, At(2020, 1, 1, 10));
  // The old time and the cleared flag together stand for a new game day. The screen is then opened
  // afresh, so that it starts from these saves.
  ToolsUtil::SaveCommon(K::save_keyHaveSignDay, false);
  panels().CloseAll();
  h.Step();
  OpenPanel<PanelSignDay>();
  ASSERT_TRUE(ui.Tap(kSign + "/Item2"));
  // Signing day 2 both unlocks and puts on the costume: portrait 0 enters the list without a
  // further tap. Reverting takes it out, changing puts it back, and neither may add it twice.
  EXPECT_EQ(ToolsUtil::LoadCommonOr<std::vector<int>>(K::save_keySkinList, {}), std::vector<int>{0});
  ASSERT_TRUE(ui.Tap(kSign + "/Item2/BtnRevert"));
  EXPECT_TRUE(ToolsUtil::LoadCommonOr<std::vector<int>>(K::save_keySkinList, {}).empty());
  ASSERT_TRUE(ui.Tap(kSign + "/Item2/BtnChange"));
  EXPECT_EQ(ToolsUtil::LoadCommonOr<std::vector<int>>(K::save_keySkinList, {}), std::vector<int>{0});
}

// ---------------------------------------------------------------- lucky wheel

struct PrizeCase {
  int rollID;
  // Slots are numbered against the direction of the rolls, so the cases follow (12 - rollID) % 12:
  // 0 gives 0, 1 gives 11, 6 gives 6 and 11 gives 1.
  int slot;
  int item;
};

class WheelPrize : public PersonTest, public ::testing::WithParamInterface<PrizeCase> {};

TEST_P(WheelPrize, StopsOnTheDrawnSlotAndGivesItsItem) {
  const PrizeCase& c = GetParam();
  EXPECT_EQ(PanelLucky::PrizeSlot(c.rollID), c.slot);
  // In place before the tap, as the spin draws its number from here.
  engine::ScriptedRandom random({static_cast<double>(c.rollID)});
  PanelLucky* wheel = OpenPanel<PanelLucky>();
  ASSERT_TRUE(ui.Tap(kWheel + "/BtnGet"));
  // The wheel turns on without a jump when it starts slowing down.
  float last = wheel->WheelAngle();
  // The bound of 400 frames turns a wheel that never stops into a failed check below instead of an
  // endless loop.
  for (int f = 0; f < 400 && wheel->curState != PanelLucky::RollState::None; ++f) {
    h.Step();
    const float now = wheel->WheelAngle();
    // The remainder folds the difference into -180 to 180 degrees, so going from 359 to 1 counts
    // as 2 and not as 358.
    const float step = std::fabs(std::remainder(now - last, 360.0f));
    EXPECT_LT(step, 45.0f) << "frame " << f;
    last = now;
  }
  EXPECT_EQ(wheel->curState, PanelLucky::RollState::None);
  // Twelve slots of 30 degrees: roll 1 must rest at -30, which is 330 degrees or slot 11. Adding
  // 30 for each roll brings the angle back to a full turn, with one degree to spare.
  EXPECT_NEAR(std::remainder(wheel->WheelAngle() + 30.0f * c.rollID, 360.0f), 0.0f, 1.0f);
  EXPECT_EQ(Count(c.item), 1);
  // The free spin is used up by now, so the video button takes the place of the free one.
  EXPECT_EQ(ToolsUtil::LoadData<int>(K::save_keyFreeLuckyCount), 0);
  EXPECT_TRUE(ui.IsActive(kWheel + "/BtnVideo"));
  EXPECT_FALSE(ui.IsActive(kWheel + "/BtnGet"));
}

INSTANTIATE_TEST_SUITE_P(Wheel, WheelPrize,
                         ::testing::Values(PrizeCase{0, 0, 2}, PrizeCase{1, 11, 85}, PrizeCase{6, 6, 4}, PrizeCase{11, 1, 6}),
                         [](const auto& info) { return "Roll" + std::to_string(info.param.rollID); });

TEST_F(PersonTest, TheVideoSpinCountsTheVideoQuestAndClosingMidSpinSpendsNothing) {
  DayTaskManager::Instance().Init();
  SaveTasks({{1, 0, false}, {15, 0, false}, {3, 0, false}, {4, 0, false}});
  // With no free spin left the wheel offers the video at once.
  ToolsUtil::SaveData(K::save_keyFreeLuckyCount, 0);
  // One number for each spin: 3 goes to the spin that is broken off, 5 to the one that finishes.
  engine::ScriptedRandom random({3.0, 5.0});
  OpenPanel<PanelLucky>();
  EXPECT_TRUE(ui.IsActive(kWheel + "/BtnVideo"));
  // With this off, the tap counts as a watched video and no ad has to play. It is global state, so
  // it is set back to true further down.
  Gm().IsProdect = false;
  ASSERT_TRUE(ui.Tap(kWheel + "/BtnVideo"));
  h.RunFor(1);
  // One second in, the wheel is still turning and no prize has been given yet.
  ASSERT_TRUE(ui.Tap(kWheel + "/BtnClose"));
  h.Step();
  EXPECT_EQ(ToolsUtil::LoadDataOr<int>(K::save_keyLuckVideoCount, 1), 1);
  // The quest counts the video as soon as it is watched, although the spin was broken off and its
  // chance remains.
  EXPECT_EQ(Tasks()[1].taskPro, 1);
  OpenPanel<PanelLucky>();
  ASSERT_TRUE(ui.Tap(kWheel + "/BtnVideo"));
  h.RunFor(10);
  Gm().IsProdect = true;
  EXPECT_EQ(Count(40), 1) << "roll 5 stops on slot 7";
  // This time the spin ended with its prize, and that is what uses up the video chance.
  EXPECT_EQ(ToolsUtil::LoadData<int>(K::save_keyLuckVideoCount), 0);
  EXPECT_TRUE(ui.IsActive(kWheel + "/GoDoneVideo"));
  EXPECT_FALSE(ui.IsActive(kWheel + "/BtnVideo"));
}

// ---------------------------------------------------------------- bookworm perks

struct PerkCase {
  const char* name;
  int points;
  int levelBefore;   // of the first perk (levels cost 10 and 20, maximum 2)
  bool buy;
  int levelAfter;
  int pointsAfter;
};

class PerkLevels : public PersonTest, public ::testing::WithParamInterface<PerkCase> {};

TEST_P(PerkLevels, BuyAndRefundSaveAtOnce) {
  const PerkCase& c = GetParam();
  ToolsUtil::SaveCommon(K::save_keyCommonShuChongCount, c.points);
  if (c.levelBefore > 0) {
    // The saved entry takes its id and value from the table row of perk 1 at this level, so it
    // matches what buying would have stored.
    const ShuChongData* row = ToolsUtil::GetShuChongData(1, c.levelBefore);
    ToolsUtil::SaveCommon(K::save_keyCommonShuChongConfig, std::vector<ShuChongConfig>{{row->ID, 1, c.levelBefore, row->values}});
  }
  OpenPanel<PanelShuChong>();
  ASSERT_TRUE(ui.Tap(kPerks + "/TransContent/Item0/" + (c.buy ? "BtnAdd" : "BtnReduce")));
  h.Step();
  EXPECT_EQ(ToolsUtil::LoadCommonOr<int>(K::save_keyCommonShuChongCount, -1), c.pointsAfter);
  EXPECT_EQ(ui.Text(kPerks + "/TxtCount"), std::to_string(c.pointsAfter));
  EXPECT_EQ(ui.Text(kPerks + "/TransContent/Item0/TxtLevel"), std::to_string(c.levelAfter));
  const auto saved = ToolsUtil::LoadCommonOr<std::vector<ShuChongConfig>>(K::save_keyCommonShuChongConfig, {});
  // The saved list is checked just for cases that change the level. A refused tap need not save
  // anything, so the list may be empty then.
  if (c.levelAfter != c.levelBefore) {
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(saved[0].level, c.levelAfter);
    // At most one entry was stored before, so the screen must write out all its perks and not just
    // the one tapped.
    EXPECT_EQ(saved.size(), 16u) << "one entry per perk, in screen order";
  }
}

// Buying costs the price of the level to be reached, and a refund returns the price of the level
// given up: going from 2 to 1 pays back 20, not 10. With 10 points level 1 is just affordable and
// leaves 0, with 9 it is refused.
INSTANTIATE_TEST_SUITE_P(Perks, PerkLevels,
                         ::testing::Values(PerkCase{"ExactPoints", 10, 0, true, 1, 0},
                                           PerkCase{"ShortByOne", 9, 0, true, 0, 9},
                                           PerkCase{"AtTheMaximum", 100, 2, true, 2, 100},
                                           PerkCase{"RefundRestoresThePrice", 0, 2, false, 1, 20},
                                           PerkCase{"RefundAtZeroDoesNothing", 5, 0, false, 0, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PersonTest, ThePerkVideoAddsPointsAtOnceAndGrowsTheNextOffer) {
  ToolsUtil::SaveCommon(K::save_keyCommonShuChongCount, 50);
  PanelShuChong* perks = OpenPanel<PanelShuChong>();
  // Changed behind the open screen, which began with 50. The callback must add to the saved value:
  // 70 + 200 = 270. Adding to the value from opening would give 250 and lose the other 20.
  ToolsUtil::SaveCommon(K::save_keyCommonShuChongCount, 70);  // a sign-in elsewhere meanwhile
  perks->VideoCallBack();
  EXPECT_EQ(ToolsUtil::LoadCommonOr<int>(K::save_keyCommonShuChongCount, 0), 270);
  // The offer grows by 150 once it is paid out, from the 200 just given to 350.
  EXPECT_EQ(ToolsUtil::LoadCommonOr<int>(K::save_keyCommonShuChongVideoCount, 0), 350);
  // The default is 1, so a 0 here proves that the used-up chance was really saved.
  EXPECT_EQ(ToolsUtil::LoadCommonOr<int>(K::save_keyShuChongVideoCount, 1), 0);
  EXPECT_TRUE(ui.IsActive(kPerks + "/GoDoneVideo"));
  EXPECT_FALSE(ui.IsActive(kPerks + "/BtnVideo"));
}

}  // namespace
}  // namespace Veltric::testing
