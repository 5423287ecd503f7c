/*
 * Plays the final exam panel through taps, key presses and simulated time, and checks its points,
 * clock, gauge, skills, pause and the ways a test can end. A typical test opens the panel, which
 * starts paused, continues through the countdown, places a target in the pencils' path and fires
 * at it. Time-out, hand-in and skip all end in recorded scores, followed by the next test's banner
 * or the results panel. Talents and course progress reach the role in the fixture's SetUp, so a
 * test that changes them later must edit the role as well. The engine's time scale is shared state
 * that pausing sets to 0 and TearDown restores.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campus/daily/DayTaskRecords.h"
#include "core/state/DayTaskType.h"
#include "core/state/UIEventID.h"
#include "engine/app/Time.h"
#include "tests/academics/finalexam/FinalExamFixture.h"

namespace Veltric::testing {
namespace {

TEST_F(FinalExamTest, OpensPausedWithTheFirstCourseAndLockedSkills) {
  PanelFinalTest* exam = Open();
  ASSERT_NE(exam, nullptr);
  EXPECT_TRUE(Shown("PauseBg"));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  EXPECT_EQ(Text("ScoreBar/TxtLeftLevel"), "F");
  EXPECT_EQ(Text("ScoreBar/TxtPro"), "分数:0/200");
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(Text("skill/Skill" + std::to_string(i) + "/Text"), "???");
  // The time scale is 0, so even ten seconds of frames must not begin the countdown.
  h.RunFor(10);
  EXPECT_FALSE(exam->gameStart) << "nothing runs before the player continues";
  StartFirstTest();
  EXPECT_EQ(Text("TimeBox/TxtTimes"), "45s");
}

// The time of a test: the first second goes at once, so the default 46 s shows 45.
struct TimerCase {
  const char* name;
  std::vector<int> talents;
  int firstShown;
};
class FinalExamTimerTest : public FinalExamTest, public ::testing::WithParamInterface<TimerCase> {
 protected:
  // The talents must be set before the base SetUp, which copies them into the role.
  void SetUp() override {
    talents = GetParam().talents;
    FinalExamTest::SetUp();
  }
};

TEST_P(FinalExamTimerTest, FirstValueAndTimeOut) {
  Open();
  StartFirstTest();
  EXPECT_EQ(Text("TimeBox/TxtTimes"), std::to_string(GetParam().firstShown) + "s");
  // Stops half a second before the clock runs out, then steps half a second past it: with 45
  // shown, the test still runs at 44.5 s and has ended at 45.5 s.
  h.RunFor(GetParam().firstShown - 0.5);
  EXPECT_TRUE(Exam()->gameStart);
  h.RunFor(1);
  EXPECT_FALSE(Exam()->gameStart);
  EXPECT_EQ(Text("TimeBox/TxtTimes"), "0s");
  EXPECT_TRUE(Shown("TimeEnd"));
  EXPECT_TRUE(Shown("GoTeach"));
  EXPECT_EQ(Text("GoTeach/TxtTeachWord"), "下一门是" + Gm().courseElectiveData[1].CourseName);
  ASSERT_EQ(Exam()->testScore.size(), 1u);
  // Progress 0 starts at 0 points and nothing was shot, so the time-out records 0.
  EXPECT_EQ(Exam()->testScore[0].scores, 0);
  // The banner, then the second test's countdown, at once (no pause).
  h.RunFor(2 + 3.6);
  EXPECT_TRUE(Exam()->gameStart);
  EXPECT_EQ(Exam()->currentIndex, 2);
  EXPECT_EQ(Text("ScoreBar/TxtPro"), "分数:200/200");  // progress 500 starts at 200 points, still an F
}

// Talents 30 and 67 together add 17 seconds to the default: 62 instead of 45.
INSTANTIATE_TEST_SUITE_P(Talents, FinalExamTimerTest,
                         ::testing::Values(TimerCase{"Default", {}, 45}, TimerCase{"Talents30And67", {30, 67}, 62}),
                         [](const ::testing::TestParamInfo<TimerCase>& i) { return std::string(i.param.name); });

// What a destroyed target of each kind does to the points and the time.
struct KindCase {
  const char* name;
  int kind;
  std::vector<int> talents;
  int points;      // after the kill, from 200
  int timeChange;  // net seconds, the restarted tick included
};
class FinalExamKindTest : public FinalExamTest, public ::testing::WithParamInterface<KindCase> {
 protected:
  void SetUp() override {
    talents = GetParam().talents;
    // Progress 500 / 2.5 gives the 200 points that the expected values build on.
    progress[0] = 500;
    FinalExamTest::SetUp();
  }
};

TEST_P(FinalExamKindTest, KillEffect) {
  Open();
  StartFirstTest();
  h.RunFor(0.05);
  PlaceTarget(GetParam().kind);
  // Read right before the shot: Fire lasts 0.4 s, and the cases that expect 0 rely on no ordinary
  // second passing in it.
  const int before = Exam()->currentLeaftTime;
  Fire();
  EXPECT_EQ(Exam()->currentJifen, GetParam().points);
  EXPECT_EQ(Exam()->currentLeaftTime - before, GetParam().timeChange);
}

// Kinds 1 to 4 pay 6, 8, 10 and 2 points. Kinds 5 and 6 pay none and move the clock instead, by +4
// and -6 net; talent 31 cancels the loss from kind 6.
INSTANTIATE_TEST_SUITE_P(Kinds, FinalExamKindTest,
                         ::testing::Values(KindCase{"Kind1", 1, {}, 206, 0}, KindCase{"Kind2", 2, {}, 208, 0},
                                           KindCase{"Kind3", 3, {}, 210, 0}, KindCase{"Kind4", 4, {}, 202, 0},
                                           KindCase{"Kind5", 5, {}, 200, 4}, KindCase{"Kind6", 6, {}, 200, -6},
                                           KindCase{"Kind6Talent31", 6, {31}, 200, 0}),
                         [](const ::testing::TestParamInfo<KindCase>& i) { return std::string(i.param.name); });

TEST_F(FinalExamTest, HitsComboAndWallMiss) {
  Open();
  StartFirstTest();
  // 5000 hit points against 1000 damage a pencil take five hits: the first leaves 4000, a bar of
  // 0.8, and pays nothing, because points come only with the kill.
  LittleGameButtle* tough = PlaceTarget(1, -560, 5000);
  Fire();
  EXPECT_EQ(tough->hitPoint, 5000 - 1000);
  EXPECT_FLOAT_EQ(tough->BarFill()->fillAmount, 0.8f);
  EXPECT_EQ(Exam()->currentJifen, 0);
  // Four more hits finish the target, which pays the 6 points of kind 1.
  for (int i = 0; i < 4; ++i) Fire();
  EXPECT_EQ(Exam()->currentJifen, 6);
  EXPECT_TRUE(Shown("Cool"));
  PlaceTarget(1);
  Fire();
  EXPECT_TRUE(Shown("Good"));
  PlaceTarget(2);
  Fire();
  EXPECT_TRUE(Shown("Perfect"));
  // A higher praise replaces the lower one instead of showing beside it.
  EXPECT_FALSE(Shown("Good"));
  // A target that reaches a wall breaks the combo.
  h.app().bus().Send(EventHitWall{1});
  // The wall event alone resets the count and hides the praise; no target has to travel there.
  EXPECT_EQ(Exam()->pengzhuagnCount, 0);
  EXPECT_FALSE(Shown("Perfect"));
}

TEST_F(FinalExamTest, AimStopsAtSeventyDegreesEitherWay) {
  Open();
  // The result of these taps is ignored on purpose, since the overlay is expected to swallow them.
  for (int i = 0; i < 10; ++i) ui.Tap(std::string(kExam) + "BtnLeftMove");
  EXPECT_EQ(Exam()->qianbiAndLockerangle, 0) << "the pause overlay covers the buttons";
  StartFirstTest();
  // Left counts as positive. Ten taps are enough to reach the limit, and the angle then stays at
  // exactly 70 rather than overshooting.
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(ui.Tap(std::string(kExam) + "BtnLeftMove"));
  EXPECT_EQ(Exam()->qianbiAndLockerangle, 70);
  auto& events = h.app().Service<engine::EventSystem>();
  // Twenty key presses cross the whole 140 degrees from 70 to -70, so keys and buttons drive the
  // same angle and share its limits.
  for (int i = 0; i < 20; ++i) events.KeyPress(engine::Key::Right);
  EXPECT_EQ(Exam()->qianbiAndLockerangle, -70);
  EXPECT_NEAR(h.Find(std::string(kExam) + "Play/qianBi")->transform().localEulerAngles.z, -70, 1e-3);
}

TEST_F(FinalExamTest, HeldPressRaisesTheGaugeUntilItOverloads) {
  Open();
  StartFirstTest();
  PanelFinalTest* exam = Exam();
  ASSERT_TRUE(ui.Press(std::string(kExam) + "mask"));
  h.RunFor(3);
  // Each shot adds 10 every 0.3 s while the gauge drains 15 a second: about 33.3 - 15 = 18.3 a
  // second, or 55 after three seconds.
  EXPECT_NEAR(exam->overLoadBar, 3 * (10 / 0.3 - 15), 1.5);
  // At about 18.3 a second the gauge needs some 5.5 s to reach 100, well inside the ten allowed.
  ASSERT_TRUE(h.RunUntil([&] { return exam->isOverLoading; }, 10));
  const float atOverload = exam->overLoadBar;
  EXPECT_GE(atOverload, 100);
  // An overload lasts two seconds: it still holds at 1.9 s and is over at 2.05 s, when the gauge
  // is set to 80 and begins to drain again.
  h.RunFor(1.9);
  EXPECT_TRUE(exam->isOverLoading);
  EXPECT_FLOAT_EQ(exam->overLoadBar, atOverload) << "nothing moves during an overload";
  h.RunFor(0.15);
  EXPECT_FALSE(exam->isOverLoading);
  EXPECT_NEAR(exam->overLoadBar, 80, 3);
  ui.Release(std::string(kExam) + "mask");
}

class FinalExamSkillTest : public FinalExamTest {
 protected:
  // The skill slots fill in the order of these talents, and the slots left over keep showing
  // question marks.
  void SetUp() override {
    talents = {33, 34, 35};
    FinalExamTest::SetUp();
  }
};

TEST_F(FinalExamSkillTest, ClearTheGaugeSlowNewTargetsAndCollectAll) {
  Open();
  for (int i = 1; i <= 3; ++i) EXPECT_NE(Text("skill/Skill" + std::to_string(i) + "/Text"), "???");
  EXPECT_EQ(Text("skill/Skill4/Text"), "???");
  StartFirstTest();
  PanelFinalTest* exam = Exam();
  // Talent 33 during an overload: the gauge empties at once, yet the overload's end sets 80.
  exam->overLoadBar = 100;
  // The gauge was set by hand, so one frame has to pass before the panel notices the overload.
  h.Step();
  ASSERT_TRUE(exam->isOverLoading);
  ASSERT_TRUE(ui.Tap(std::string(kExam) + "skill/Skill1"));
  EXPECT_FLOAT_EQ(exam->overLoadBar, 0);
  EXPECT_FALSE(exam->isOverLoading);
  h.RunFor(2.1);
  EXPECT_NEAR(exam->overLoadBar, 80, 2);
  // The second tap may or may not land; what must not happen is that it lands and empties the
  // gauge again.
  EXPECT_FALSE(ui.Tap(std::string(kExam) + "skill/Skill1") && exam->overLoadBar == 0) << "once per test";

  // Talent 34: new targets are slowed for 10 s.
  ASSERT_TRUE(ui.Tap(std::string(kExam) + "skill/Skill2"));
  EXPECT_TRUE(exam->bAddPzSpeed);
  EXPECT_EQ(Text("skill/Skill2/TxtTime"), "10s");
  // Half a second beyond the ten shown, so the slowdown has surely expired.
  h.RunFor(10.5);
  EXPECT_FALSE(exam->bAddPzSpeed);

  // Talent 35: every target on screen is collected, its kind applied, each handed back once.
  const size_t queued = Queued();
  // Taken after the waits above, so that only the sweep can change the points.
  const int points = exam->currentJifen;
  const int before = static_cast<int>(exam->testScore.size());
  int onScreen = 0;
  for (auto* t : {PlaceTarget(1, -300), PlaceTarget(2, -400), PlaceTarget(3, -500)}) onScreen += t != nullptr;
  // Counts what the sweep will meet: the three placed targets plus those the exam spawned by
  // itself. Copies waiting in the pool stay children of the store but are inactive, hence the
  // check for active ones.
  size_t spawned = 0;
  auto* store = h.Find(std::string(kExam) + "Play/TransConten");
  for (size_t i = 0; i < store->childCount(); ++i)
    if (store->child(i)->activeSelf() && store->child(i)->name() == "SanJiao") ++spawned;
  ASSERT_TRUE(ui.Tap(std::string(kExam) + "skill/Skill3"));
  // The fixture's scripted draws make each target the exam spawns a kind 1, worth 6, and the
  // placed ones pay 6 + 8 + 10. With five on screen the gain is 6 * 2 + 24 = 36.
  EXPECT_EQ(exam->currentJifen, points + 6 * static_cast<int>(spawned - 3) + 6 + 8 + 10);
  EXPECT_EQ(static_cast<int>(exam->testScore.size()), before);
  ExpectEachCopyOnce();
  (void)onScreen;
  (void)queued;
}

TEST_F(FinalExamTest, PauseFreezesEverythingWhileItsButtonsAndRulesWork) {
  Open();
  StartFirstTest();
  LittleGameButtle* moving = PlaceTarget(1, -300, 5000);
  // PlaceTarget stops the target's movement; a second Init sets it moving again, so there is
  // motion for the pause to freeze.
  moving->Init(false);
  h.RunFor(0.5);
  ASSERT_TRUE(ui.Tap(std::string(kExam) + "BtnPause"));
  const int time = Exam()->currentLeaftTime;
  const float x = moving->transform().localPosition().x;
  h.RunFor(8);
  EXPECT_EQ(Exam()->currentLeaftTime, time);
  EXPECT_FLOAT_EQ(moving->transform().localPosition().x, x);
  // The rules pages turn by taps while paused; past the fifth the game goes on.
  ASSERT_TRUE(ui.Tap(std::string(kExam) + "PauseBg/Frame/BtnPauseRule"));
  EXPECT_TRUE(Shown("GoRule/GoStepOne"));
  for (const char* page : {"GoStepTwo", "GoStepThree", "GoStepFour", "GoStepFive"}) {
    ASSERT_TRUE(ui.Tap(std::string(kExam) + "GoRule"));
    EXPECT_TRUE(Shown(std::string("GoRule/") + page));
  }
  // The fifth page is still part of the pause; only the tap that leaves it restarts time.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  ASSERT_TRUE(ui.Tap(std::string(kExam) + "GoRule"));
  EXPECT_FALSE(Shown("GoRule"));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  // Just over a second of play, so exactly one tick is due and the eight paused seconds cost
  // nothing.
  h.RunFor(1.05);
  EXPECT_EQ(Exam()->currentLeaftTime, time - 1);
  EXPECT_GT(moving->transform().localPosition().x, x);
}

TEST_F(FinalExamTest, HandInDuringTheSecondTestRecordsItAndShowsTheThird) {
  Open();
  StartFirstTest();
  HandIn();
  // Two seconds of banner, then the countdown of the next test.
  h.RunFor(2 + 3.6);
  ASSERT_EQ(Exam()->currentIndex, 2);
  PlaceTarget(3);
  Fire();
  HandIn();
  ASSERT_EQ(Exam()->testScore.size(), 2u);
  // The second course starts at 500 / 2.5 = 200, and the kind-3 kill adds 10. That passes 200, so
  // the grade moves from F to D.
  EXPECT_EQ(Exam()->testScore[1].scores, 210);
  EXPECT_EQ(Exam()->testScore[1].scoreStr, "D");
  EXPECT_EQ(Text("GoTeach/TxtTeachWord"), "下一门是" + Gm().courseElectiveData[2].CourseName);
  // HandIn goes through the pause overlay, so the hand-in itself has to set time running again.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(FinalExamTest, SkipInTheFirstTestRecordsAllThreeAndSkipInTheThirdOnlyIt) {
  Open();
  StartFirstTest();
  Skip();
  auto scores = Results();
  ASSERT_EQ(scores.size(), 3u);
  // A skip scores progress / 5 rather than the usual progress / 2.5: 0, 500 and 1000 become 0, 100
  // and 200, and each record carries their average of 100.
  EXPECT_EQ(scores[0].scores, 0);
  EXPECT_EQ(scores[1].scores, 100);
  EXPECT_EQ(scores[2].scores, 200);
  for (const auto& s : scores) EXPECT_EQ(s.avgScore, 100);
  EXPECT_TRUE(Exam()->finished());
  ASSERT_TRUE(ui.Tap("UIRoot/Common/PanelFinalOver/Frame/BtnDone"));
  h.Step();

  // A fresh exam: two hand-ins, then a skip in the third test records only the third.
  Open();
  StartFirstTest();
  HandIn();
  h.RunFor(5.6);
  HandIn();
  h.RunFor(5.6);
  ASSERT_EQ(Exam()->currentIndex, 3);
  Skip();
  scores = Results();
  ASSERT_EQ(scores.size(), 3u);
  // Equal numbers from different rules: the skipped third test gets 1000 / 5, the handed-in second
  // 500 / 2.5. A skip that rewrote the earlier tests would leave 100 in the second.
  EXPECT_EQ(scores[2].scores, 200);
  EXPECT_EQ(scores[1].scores, 200);
}

// The late hand-backs: a time-out closes the hand-in dialog, and a hand-in or a video reward
// that arrives when no test runs records nothing and moves nothing on.
TEST_F(FinalExamTest, LateHandInAndLateVideoDoNothing) {
  // Set back to false at the end, so the flag does not stay on after this test.
  Gm().IsProdect = true;
  Open();
  StartFirstTest();
  ASSERT_TRUE(ui.Tap(std::string(kExam) + "BtnPause"));
  ASSERT_TRUE(ui.Tap(std::string(kExam) + "PauseBg/Frame/BtnJiaoJuan"));
  ASSERT_TRUE(Panels().IsOpen<PanelJiaoJuan>());
  // Lifts the pause while the hand-in dialog stays open, so the clock can run out underneath it.
  Panels().SendUIMessage(UIEventID::CloseGamePause);
  engine::Time::SetTimeScale(1);
  // The clock needs about 45 s, so this stops within the two-second banner: test 1 is recorded,
  // the index is already 2 and no test is running when the late events arrive.
  h.RunFor(46);
  EXPECT_FALSE(Panels().IsOpen<PanelJiaoJuan>()) << "the dialog closes with the time-out";
  h.app().bus().Send(EventFinalTestOver{.overTest = true});
  h.app().bus().Send(EventFinalTestOver{.bSkip = true});
  EXPECT_EQ(Exam()->testScore.size(), 1u);
  EXPECT_EQ(Exam()->currentIndex, 2);
  EXPECT_FALSE(Panels().IsOpen<PanelFinalOver>());
  Gm().IsProdect = false;
}

TEST_F(FinalExamTest, RestartByVideoBeginsTheSameTestAgain) {
  Gm().IsProdect = false;  // the video rewards at once
  SetQuests({DayTaskInfo{.taskId = DayTaskType::PlayVideo}});
  progress[0] = 500;
  // SetUp has already copied progress into the role, so changing the array alone would have no
  // effect on the exam.
  EditRole([](RoleInfo& r) { r.CurrentCourse[0].CourseProgress = 500; });
  Open();
  StartFirstTest();
  PlaceTarget(3);
  Fire();
  ASSERT_EQ(Exam()->currentJifen, 210);
  ASSERT_TRUE(ui.Tap(std::string(kExam) + "BtnPause"));
  ASSERT_TRUE(ui.Tap(std::string(kExam) + "PauseBg/Frame/BtnTimeBack"));
  ASSERT_TRUE(ui.Tap("UIRoot/Common/PanelSmallVideo/Frame/BtnCommonVideo"));
  // The reward arrives through the video panel, so the test waits for the points to fall from 210
  // back to the starting 200.
  h.RunUntil([&] { return Exam()->currentJifen == 200; }, 5);
  EXPECT_EQ(Exam()->currentJifen, 200);
  EXPECT_EQ(Exam()->currentIndex, 1);
  // Restarting throws the run away without recording it, so the test still yields a single score
  // later.
  EXPECT_TRUE(Exam()->testScore.empty());
  EXPECT_EQ(QuestProgress(DayTaskType::PlayVideo), 1);
  EXPECT_TRUE(Shown("PauseBg")) << "test 1 waits for the player again";
}

// Every way a target is handed back twice queues it once, and a kill that ends the test applies
// nothing more.
TEST_F(FinalExamTest, TargetsAreHandedBackOnceWhenTheTestEnds) {
  Open();
  StartFirstTest();
  const size_t start = Queued();
  // Far too tough to die here, so both targets are still on screen when the test ends.
  PlaceTarget(1, -300, 5000);
  PlaceTarget(2, -350, 5000);
  HandIn();  // the hand-in and the test's end both sweep the targets
  ExpectEachCopyOnce();
  (void)start;

  // A kind-6 kill with 5 s left ends the test inside its effect.
  h.RunFor(5.6);
  ASSERT_TRUE(Exam()->gameStart);
  // Kind 6 takes six seconds net, so with five or fewer left its kill must end the test.
  h.RunUntil([&] { return Exam()->currentLeaftTime <= 5; }, 60);
  const size_t before = Queued();
  const int points = Exam()->currentJifen;
  PlaceTarget(6);
  // Stays alive beside the fatal kill, so the end of the test has another target to sweep.
  PlaceTarget(1, -200, 5000);
  Fire();
  EXPECT_FALSE(Exam()->gameStart);
  ASSERT_EQ(Exam()->testScore.size(), 2u);
  // The record holds the points from before the kill: the target that ended the test added
  // nothing.
  EXPECT_EQ(Exam()->testScore[1].scores, points);
  EXPECT_FALSE(Shown("Cool")) << "no feedback from a kill that ended the test";
  ExpectEachCopyOnce();
  (void)before;
}

TEST_F(FinalExamTest, ScoresFrom41To50CountForTheQuest) {
  // 112 / 2.5 = 44.8 rounds up to 45, inside the range the quest counts. The role is edited as
  // well, because SetUp has already run.
  progress[0] = progress[1] = progress[2] = 112;  // 45 points at the start of each test
  SetQuests({DayTaskInfo{.taskId = DayTaskType::CourseA}});
  EditRole([](RoleInfo& r) {
    for (auto& c : r.CurrentCourse) c.CourseProgress = 112;
  });
  Open();
  StartFirstTest();
  for (int test = 0; test < 3; ++test) {
    HandIn();
    // The third hand-in opens the results at once, so there is no banner or countdown to wait for.
    if (test < 2) h.RunFor(5.6);
  }
  ASSERT_EQ(Results().size(), 3u);
  // Each of the three tests counts by itself, not the exam as one.
  EXPECT_EQ(QuestProgress(DayTaskType::CourseA), 3);
}

}  // namespace
}  // namespace Veltric::testing

namespace Veltric::testing {
namespace {

class FinalExamSweepTest : public FinalExamTest {
 protected:
  // Gives the role talent 35 alone, which puts the collect skill in the first slot; the talents
  // must be in place before the base SetUp reads them.
  void SetUp() override {
    talents = {35};
    FinalExamTest::SetUp();
  }
};

// Talent 35's sweep stops at the target whose effect ended the test: nothing more is applied to
// the recorded test, and every swept target is queued once.
TEST_F(FinalExamSweepTest, ACollectThatEndsTheTestAppliesNothingMore) {
  Open();
  StartFirstTest();
  ASSERT_TRUE(h.RunUntil([&] { return Exam()->currentLeaftTime <= 5; }, 60));
  h.RunFor(0.05);
  // The expected end value depends on this exact start: 5 - 6 = -1, while a second kind-6 effect
  // would bring it to -7.
  ASSERT_EQ(Exam()->currentLeaftTime, 5);
  PlaceTarget(6, -300, 5000);
  PlaceTarget(6, -400, 5000);
  ASSERT_TRUE(ui.Tap(std::string(kExam) + "skill/Skill3"));
  EXPECT_FALSE(Exam()->gameStart);
  EXPECT_EQ(Exam()->currentLeaftTime, -1) << "one time target ended the test; the second changed nothing";
  // A second effect on an ended test could also end it again, which would show as a second record.
  EXPECT_EQ(Exam()->testScore.size(), 1u);
  ExpectEachCopyOnce();
}

}  // namespace
}  // namespace Veltric::testing
