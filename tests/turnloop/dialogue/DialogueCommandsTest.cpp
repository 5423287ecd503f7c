/*
 * Plays short dialogue tables and checks what the commands in their cells do to the saved data,
 * the bus, the panels and the queue of events. A command is written x_type:y_value in the addEvent
 * cell, with a bar between entries, and it runs when its line is shown, so the effects of the
 * first line are already there when Play returns. Commands puts the rows and quests in place that
 * the commands look up, VideoGate adds the rewarded-video road and SummerStart runs one test over
 * three activities. Take reads the recorder and clears it, so a bare call before a step limits the
 * next check to that step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campus/daily/DayTaskRecords.h"
#include "campus/summer/PanelDaGongCal.h"
#include "campus/summer/SummerRecords.h"
#include "core/state/DayTaskType.h"
#include "core/ui/CamerShake.h"
#include "core/ui/PanelAlert.h"
#include "core/ui/PopupQueue.h"
#include "core/ui/SoundManager.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/text/PercentEncoding.h"
#include "sdk/ads/LocalAdsProvider.h"
#include "startup/ads/RewardVideo.h"
#include "startup/ads/VideoManager.h"
#include "startup/net/HttpManager.h"
#include "startup/settings/GameSettings.h"
#include "campus/shops/PanelBook.h"
#include "tests/startup/ads/VideoRoad.h"
#include "tests/turnloop/dialogue/TalkFixture.h"
#include "turnloop/dialogue/FinnalSpeEvent.h"

namespace Veltric::testing {
namespace {

class Commands : public TalkTest {
 protected:
  void SetUp() override {
    // The base fixture comes first, because the rows below are added on top of the game state it
    // prepares.
    TalkTest::SetUp();
    // Summer records start from setting rows 15 to 32; fractions show the truncation.
    for (int id = 15; id <= 32; ++id) {
      SettingData s;
      s.id = id;
      // An expected number points back to its row: 15 is row 15 (15.75) cut down, while 19.75 is
      // row 19 kept whole.
      s.values = static_cast<float>(id) + 0.75f;
      Gm().settingListData.push_back(s);
    }
    BagConfigData note;
    note.ReadData("10,功能饮料,喝下去精神一振,item_10,1,,,0,15,5,5,1");
    Gm().itemDataList.push_back(note);
    AniMationData ani;
    // Animation 1 lasts 2.5 seconds, the number the timing test for x_32:y_1 brackets.
    ani.ReadData("1,庆祝,celebrate,play,2.5");
    Gm().animationData.push_back(ani);
    ToolsUtil::SaveData(K::save_keyDayTaskInfo, std::vector<DayTaskInfo>{{.taskId = DayTaskType::JiangXueJin},
                                                                        {.taskId = DayTaskType::PlayVideo}});
  }
  // Reads the progress from the save, so a passing check also proves that the change was stored. A
  // quest missing from the list gives -1, which can't be mistaken for a listed quest without
  // progress.
  static int Quest(int id) {
    for (const DayTaskInfo& t : ToolsUtil::LoadData<std::vector<DayTaskInfo>>(K::save_keyDayTaskInfo))
      if (t.taskId == id) return t.taskPro;
    return -1;
  }
};

// Both commands insert directly behind event 500, so the later one pushes the earlier one back:
// {500, 601} becomes {500, 602, 601}.
TEST_F(Commands, InsertEventPutsTheEventRightAfterTheCurrentOneSoTwoInsertionsPlayInReverse) {
  AddEvent(601, {{.text = "601"}});
  AddEvent(602, {{.text = "602"}});
  Play({{.id = 1, .next = "1", .text = "一", .addEvent = "x_25:y_601"}, {.id = 2, .text = "二", .addEvent = "x_25:y_602"}});
  Next();
  Settle();
  EXPECT_EQ(Ids(Gm().CurrentPlayEventList), (std::vector<int>{500, 602, 601}));
  // The second line has an empty next cell, so this tap ends event 500 and the queue moves on to
  // 602.
  ASSERT_TRUE(Tap());
  Settle();
  EXPECT_EQ(Text(), "602") << "inserted events play after the current one, each in a new dialogue";
}

// Flag 0 makes the event one that goes into the stage list. Finding 500 there before any tap shows
// that the launch command recorded it, not the close.
TEST_F(Commands, SystemTypeRecordsTheEventAtOnceAndLaunchesOnTheSecondTapWhileTyping) {
  Play({{.id = 1, .next = "1", .text = "去书店看看吧。", .addEvent = "x_26:y_7"}, {.id = 2, .text = "书店回来了。"}}, 500, 0);
  EXPECT_EQ(Saved(K::save_keyHaveDoneStage), (std::vector<int>{500}));
  // One frame leaves the text unfinished, so the first tap below is spent on completing it and
  // only the second reaches the launch.
  h.Step();
  recorder.Take();
  ASSERT_TRUE(Tap());
  EXPECT_EQ(recorder.Take({"EventCheckSystem{7}"}), std::vector<std::string>{}) << "the first tap completes the text";
  ASSERT_TRUE(Tap());
  EXPECT_EQ(recorder.Take({"EventCheckSystem{7}"}), std::vector<std::string>{"EventCheckSystem{7}"});
  Settle();
  EXPECT_TRUE(panels().IsOpen<PanelBook>()) << "the bookstore opens in place of the dialogue";
}

TEST_F(Commands, SystemTypeElevenOnlyHidesTheDialogue) {
  Play({{.id = 1, .next = "1", .text = "算账的时候到了。", .addEvent = "x_26:y_11"}, {.id = 2, .text = "之后"}});
  Settle();
  recorder.Take();
  // UI 3025 is part of each closing sequence in PanelTalkTest's kCloses, so its absence here shows
  // that no close ran.
  ASSERT_TRUE(Tap());
  // The dialogue stays open (hidden) under the restaurant result, which closes or resumes it.
  EXPECT_EQ(recorder.Take({"EventCheckSystem{11}", "UI 3021", "UI 3025"}),
            (std::vector<std::string>{"EventCheckSystem{11}"}));
  EXPECT_TRUE(panels().IsOpen<PanelTalk>());
  EXPECT_TRUE(panels().IsOpen<PanelDaGongCal>());
}

TEST_F(Commands, CloseUnLockLocksAPlaceAgainAndUnlockOptionUnlocksOne) {
  ToolsUtil::SaveData(K::save_keyUnLockAdress, std::vector<int>{3, 9});
  // Of the two entries, 9 is in the list and is removed, while 5 is not in it and must change
  // nothing: {3, 9} becomes {3}.
  Play({{.id = 1, .next = "1", .text = "一", .addEvent = "x_29:y_9|x_29:y_5"}, {.id = 2, .text = "二", .unlock = 12}});
  EXPECT_EQ(Saved(K::save_keyUnLockAdress), (std::vector<int>{3}));
  Next();
  EXPECT_EQ(Saved(K::save_keyUnLockAdress), (std::vector<int>{3, 12}));
}

TEST_F(Commands, EveryEntryCommandsActOnAllEntriesAndFirstEntryOnesOnlyOnTheFirst) {
  // x_50:y_4 draws between 0 and 4, and the scripted answer 3 has to turn up in RandomNumEvent.
  // The script must exist before Play, since the first line's commands run while the dialogue
  // opens.
  DrawScript draws({{0, 4, 3}});
  Play({{.id = 1, .next = "1", .text = "一", .addEvent = "x_30:y_0|x_50:y_4"},
        {.id = 2, .next = "2", .text = "二", .addEvent = "x_32:y_1|x_26:y_7"},
        {.id = 3, .text = "三", .addEvent = "|x_30:y_0"}});
  EXPECT_EQ(recorder.Take({"EventBgChange{transition}"}), std::vector<std::string>{"EventBgChange{transition}"});
  EXPECT_EQ(Gm().RandomNumEvent, 3);
  EXPECT_EQ(draws.made(), draws.expected());
  // The second line plays its first entry, the animation, and skips x_26 because a launch counts
  // only as the first entry.
  Next();
  EXPECT_TRUE(ui.IsActive("UIRoot/Common/PanelTalk/GoAniNode")) << "the animation plays: the line has no background";
  // The third line starts with an empty element, which ends the reading, so the x_30 behind it
  // sends no second transition.
  Next();
  EXPECT_EQ(recorder.Take({"EventCheckSystem{7}", "EventBgChange{transition}"}), std::vector<std::string>{})
      << "a launch in a second entry and any command after an empty first element are not read";
  EXPECT_NE(talk(), nullptr);
}

TEST_F(Commands, AnAnimationWaitsForTheBackgroundChangeThenHidesAfterItsDuration) {
  Play({{.id = 1, .text = "放烟花！", .addEvent = "x_32:y_1", .background = "bg_gate"}});
  EXPECT_EQ(recorder.Take({"EventBgChange{bg_gate}"}), std::vector<std::string>{"EventBgChange{bg_gate}"});
  EXPECT_FALSE(ui.IsActive("UIRoot/Common/PanelTalk/GoAniNode")) << "waits while the hub changes the background";
  // The test plays the hub's part here: it hides the dialogue and then reports that the transition
  // is over.
  panels().SendUIMessage(UIEventID::HideTalkAll);
  panels().SendUIMessage(UIEventID::ZhuangChangEnd);
  EXPECT_TRUE(ui.IsActive("UIRoot/Common/PanelTalk/GoAniNode"));
  // The duration is 2.5 seconds, so the animation must still show after 2.4 and be gone after 2.6.
  h.RunFor(2.4);
  EXPECT_TRUE(ui.IsActive("UIRoot/Common/PanelTalk/GoAniNode"));
  h.RunFor(0.2);
  EXPECT_FALSE(ui.IsActive("UIRoot/Common/PanelTalk/GoAniNode"));
}

// The rewarded-video road against a fake game server that accepts every report, with the ads
// stand-in in manual mode: the test decides when a video is watched.
class VideoGate : public Commands {
 protected:
  void SetUp() override {
    Commands::SetUp();
    // A fatal failure inside a helper only leaves that helper. The macro stops the set-up as well,
    // so no test goes on with a half-started video road.
    ASSERT_NO_FATAL_FAILURE(testing::StartVideoRoad(h, true, [this](const std::string& url, HttpManager::Done done) {
      // Adding 9 skips the characters of "position=", and the rest of the address is kept as the
      // reason, still percent-encoded.
      if (url.find("/v1/ad/behavior/click") != std::string::npos)
        clicks.push_back(url.substr(url.rfind("position=") + 9));
      // The reply is given inside the request itself, so a test needs no waiting for the server.
      done({.status = 200, .body = R"({"errno":1,"data":{}})"});
    }));
  }
  sdk::LocalAdsProvider& ads() { return testing::LocalAds(h.app()); }
  std::vector<std::string> clicks;  // the reason of each offer, as reported to the server
  // The recorded reasons are compared in their encoded form, so the expected text is encoded the
  // same way.
  static std::string Reason(const std::string& text) { return engine::text::PercentEncode(text); }
};

TEST_F(VideoGate, HoldsTheDialogueUntilTheRewardOffersAgainOnEachAdvanceAndCountsTheQuest) {
  Play({{.id = 1, .next = "1", .text = "看个广告吧", .addEvent = "x_33:y_0"}, {.id = 2, .text = "谢谢观看"}});
  h.RunFor(2.5);
  EXPECT_EQ(clicks, (std::vector<std::string>{Reason("对话中的广告")}));
  // Closing early gives no reward, so the gate stays pending and the next tap makes a second
  // offer, whose reason carries the event id 500.
  ads().CloseEarly();
  h.Step();
  ASSERT_TRUE(Tap());
  EXPECT_TRUE(talk()->videoGatePending()) << "no reward, no way on";
  EXPECT_EQ(clicks, (std::vector<std::string>{Reason("对话中的广告"), Reason("对话中的广告500")}));
  h.Step();
  ads().Grant();
  h.Step();
  EXPECT_FALSE(talk()->videoGatePending());
  // Two offers were made but one reward was granted, and the quest counts the reward.
  EXPECT_EQ(Quest(DayTaskType::PlayVideo), 1);
  ASSERT_TRUE(Tap());
  Settle();
  EXPECT_EQ(Text(), "谢谢观看");
}

TEST_F(VideoGate, AutoPlayNeverOffersThePendingVideoAgain) {
  Gm().isAutoPlay = true;
  // The next cell of the second line is position 1, counted from zero, which is that line itself.
  // Under auto-play it repeats instead of ending the event, so its text can still be read after
  // the gate opens.
  Play({{.id = 1, .next = "1", .text = "看个广告吧", .addEvent = "x_33:y_0"}, {.id = 2, .next = "1", .text = "谢谢观看"}});
  h.RunFor(2);
  EXPECT_EQ(clicks.size(), 1u) << "one offer, not one every tenth of a second";
  ads().Grant();
  h.RunFor(0.2);
  EXPECT_EQ(Text(), "谢谢观看") << "auto-play goes on once the gate is released";
}

TEST_F(Commands, InDevelopmentModeTheGateAsksOnceEvenUnderAutoPlayAndOkReleasesIt) {
  Gm().IsProdect = false;
  Gm().isAutoPlay = true;
  Play({{.id = 1, .next = "1", .text = "看个广告吧", .addEvent = "x_33:y_0"},
        {.id = 2, .next = "2", .text = "谢谢观看"},
        {.id = 3, .text = "完"}});
  h.RunFor(1);
  auto& popups = h.app().Service<PopupQueue>();
  // The alert on screen is not counted as pending; repeated offers would pile up in this number.
  EXPECT_EQ(popups.pendingAlerts(), 0u) << "one offer in flight, however many ticks pass";
  EXPECT_EQ(ui.Text("UIRoot/Pop/PanelAlert/Frame/TxtTip"), "播放广告");
  ASSERT_TRUE(ui.Tap("UIRoot/Pop/PanelAlert/Frame/BtnConfirm"));
  // A tenth of a second is one auto-play tick. A longer run would move past the second line to the
  // third.
  h.RunFor(0.1);
  EXPECT_EQ(Text(), "谢谢观看");
  EXPECT_EQ(Quest(DayTaskType::PlayVideo), 0) << "development mode counts no quest";
}

TEST_F(Commands, PlayGameEndClosesTheDialogueAndDoesNotRecordTheEvent) {
  // Flag 0 matters: with a repeatable event the stage list would stay empty anyway and the last
  // check would prove nothing.
  Play({{.id = 1, .next = "1", .text = "一"}, {.id = 2, .next = "2", .text = "结局来了", .addEvent = "x_37:y_80035"}, {.id = 3, .text = "三"}},
       500, 0);
  ::testing::internal::CaptureStderr();
  Next();
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("ending 80035"), std::string::npos);
  EXPECT_TRUE(Saved(K::save_keyHaveDoneStage).empty());
}

struct SummerCase {
  // The name becomes the test's suffix; v is both the value in the command and the number expected
  // in the saved list of activities.
  const char* name;
  int v;
};
// GoogleTest uses this overload in failure messages; without it the struct would be printed as raw
// bytes.
void PrintTo(const SummerCase& c, std::ostream* os) { *os << c.name; }

class SummerStart : public Commands, public ::testing::WithParamInterface<SummerCase> {};

TEST_P(SummerStart, StartsTheActivityWithFreshRecordsEachTimeItPlays) {
  const int v = GetParam().v;
  const std::string command = "x_35:y_" + std::to_string(v);
  // Both lines carry the same command, so the activity starts twice within one event.
  Play({{.id = 1, .next = "1", .text = "暑假开始了", .addEvent = command}, {.id = 2, .text = "又一次", .addEvent = command}});
  // Progress made in between is lost when the command plays again.
  ToolsUtil::SaveData(K::save_keySumerrHuoGuoDian, HuoGuoDianData{.RenQi = 999});
  // 999 is a value the start never writes, so any trace of it after the second line would mean the
  // old records were kept.
  ToolsUtil::SaveData(K::save_keySumerrLvYou, SummerLVData{.JingShen = 999});
  ToolsUtil::SaveData(K::save_keySumerrShiXi, ShiXiData{.JiaoJi = 999});
  Next();
  // The activity was started twice but is listed once.
  EXPECT_EQ(Saved(K::save_keyAllSumerrStatue), (std::vector<int>{v}));
  if (v == 1) {
    // The numbers come from setting rows 15, 18, 19 and 22; all but the rating lose their .75.
    const auto job = ToolsUtil::LoadData<HuoGuoDianData>(K::save_keySumerrHuoGuoDian);
    EXPECT_EQ(job.RenQi, 15);
    EXPECT_EQ(job.GuiMo, 18);
    EXPECT_FLOAT_EQ(job.PingJia, 19.75f) << "the rating keeps its fraction";
    EXPECT_EQ(job.ZongFen, 22);
    EXPECT_EQ(job.ZhuangTai, 0);
    EXPECT_TRUE(ToolsUtil::LoadData<bool>(K::save_keySumerrDaGongStatue));
  } else if (v == 2) {
    const auto trip = ToolsUtil::LoadData<SummerLVData>(K::save_keySumerrLvYou);
    // Rows 23 and 32 supply these two, again without the fraction.
    EXPECT_EQ(trip.JingShen, 23);
    EXPECT_EQ(trip.TieChan, 32);
    EXPECT_EQ(trip.Distances, 0);
    EXPECT_TRUE(ToolsUtil::LoadData<bool>(K::save_keySumerrDuJiaStatue));
  } else {
    EXPECT_EQ(ToolsUtil::LoadData<ShiXiData>(K::save_keySumerrShiXi).JiaoJi, 0);
    EXPECT_TRUE(ToolsUtil::LoadData<bool>(K::save_keySumerrShiXiStatue));
  }
}

INSTANTIATE_TEST_SUITE_P(Table, SummerStart,
                         ::testing::Values(SummerCase{"RestaurantJob", 1}, SummerCase{"SurvivalTrip", 2},
                                           SummerCase{"Internship", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Commands, SwitchesAreKeptOnceTheScholarshipOnesCountEachTimeAndOnlyTheLastSpecialIsLogged) {
  // Turn 7 and month 11 differ from the fixture's 1 and 9, so the log entry must have taken them
  // from the current role.
  EditRole([](RoleInfo& r) {
    r.CurrentTurn = 7;
    r.CurrentMonth = 11;
  });
  Play({{.id = 1, .next = "1", .text = "一", .switchOpen = 3},
        {.id = 2, .next = "2", .text = "二", .switchOpen = 14072},
        {.id = 3, .next = "3", .text = "三", .switchOpen = 14072},
        {.id = 4, .text = "四", .switchOpen = 14006}});
  for (int i = 0; i < 3; ++i) Next();
  // The repeated 14072 is stored once in both lists, yet the quest counts both times it was
  // opened, hence 2.
  EXPECT_EQ(Saved(K::save_keySwitchOpen), (std::vector<int>{3, 14072, 14006}));
  EXPECT_EQ(Saved(K::save_keyEventOperator), (std::vector<int>{3, 14072, 14006}));
  EXPECT_EQ(Quest(DayTaskType::JiangXueJin), 2);
  Next();
  h.Step();  // the closed dialogue is destroyed at the end of the frame
  const auto log = ToolsUtil::LoadDataOr<std::vector<FinnalSpeEvent>>(K::save_keyFinalSpeTask, {});
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].switchOpenId, 14006);
  EXPECT_EQ(log[0].EventId, 500);
  EXPECT_EQ(log[0].CurrentTurn, 7);
  EXPECT_EQ(log[0].CurrentMonth, 11);
}

TEST_F(Commands, ItemsAndEffectEntriesChangeTheSavedRole) {
  Play({{.id = 1, .text = "奖励", .items = "a_10:b_2", .props = "x_6:y_300|x_15:y_2.5"}});
  const RoleInfo role = Role();
  EXPECT_EQ(role.Coins, 300);
  EXPECT_EQ(role.KnowLedge, 2) << "2.5 reaches the effects as 2.5 and is truncated there";
  // An amount of 2 fills two bag entries with item 10.
  EXPECT_EQ(role.BagDataList[0].itemId, 10);
  EXPECT_EQ(role.BagDataList[1].itemId, 10);
  // One from each effect entry, and the dialogue's own after the last.
  const auto changes = recorder.Take({"EventRoleInfoChange"});
  EXPECT_EQ(changes.size(), 3u);
}

TEST_F(Commands, BackgroundMusicSoundAndShake) {
  Play({{.id = 1, .text = "砰！", .background = "bg_dorm", .music = "bgm_dorm", .sfx = "btnClick", .effect = 1}});
  EXPECT_EQ(recorder.Take({"EventBgChange{bg_dorm}"}), std::vector<std::string>{"EventBgChange{bg_dorm}"});
  // The table holds bare names; the folder in front is added on the way to the player.
  EXPECT_EQ(SoundManager::Instance().currentMusic(), "Sound/music/bgm_dorm");
  EXPECT_EQ(h.app().Service<engine::AudioPlayer>().lastSound(), "Sound/effct/btnClick");
  auto* shake = h.app().Service<engine::UiRoot>().common()->GetComponent<CamerShake>();
  ASSERT_NE(shake, nullptr);
  h.Step();
  EXPECT_TRUE(shake->shaking());
}

}  // namespace
}  // namespace Veltric::testing
