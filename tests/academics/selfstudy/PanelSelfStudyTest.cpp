#include <gtest/gtest.h>

#include <map>

#include "academics/selfstudy/PanelEndSelfStudy.h"
#include "academics/selfstudy/PanelSelfStudy.h"
#include "academics/selfstudy/PanelSelftOver.h"
#include "core/state/DayTaskType.h"
#include "core/ui/ObjectPoolManager.h"
#include "engine/app/Time.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/ui/EventSystem.h"
#include "startup/ads/PanelSmallVideo.h"
#include "tests/academics/AcademicsFixture.h"
#include "tests/academics/selfstudy/SelfStudyPlayer.h"

namespace Veltric::testing {
namespace {

const std::string kGame = "UIRoot/Common/PanelSelfStudy/";
const std::string kWatch = "UIRoot/Common/PanelSmallVideo/Frame/BtnCommonVideo";

// The self-study on the shipped tables and layouts, a role strong enough that every course roll
// passes; input by taps and keys, time on the virtual clock.
class SelfStudyGameTest : public AcademicsTest {
 protected:
  void SetUp() override {
    AcademicsTest::SetUp();
    EditRole([this](RoleInfo& r) {
      r.CurrentCourse = {{.CourseId = 101}, {.CourseId = 106}, {.CourseId = 111}};
      r.Emotion = r.Expression = r.KnowLedge = r.Logic = r.Memorization = 600;
      r.TeZiList = talents;
    });
  }
  void Open() {
    ASSERT_TRUE(Panels().Open<PanelSelfStudy>(PanelSelfStudyData{}, engine::PanelManager::kCommon));
  }
  void Start() {
    ASSERT_TRUE(ui.Tap(kGame + "PauseBg/Frame/BtnContinue"));
    h.RunFor(3.6);
    ASSERT_TRUE(game()->gameStart);
  }
  PanelSelfStudy* game() { return Panels().Get<PanelSelfStudy>(); }
  engine::GameObject* content() { return h.Find(kGame + "TransConten"); }
  std::vector<engine::GameObject*> Pieces() {
    std::vector<engine::GameObject*> out;
    for (size_t i = 0; i < content()->childCount(); ++i)
      if (content()->child(i)->activeSelf()) out.push_back(content()->child(i));
    return out;
  }
  std::string Time() { return ui.Text(kGame + "Timer/TxtTimes"); }
  int Total() { return game()->rules().score(0) + game()->rules().score(1) + game()->rules().score(2); }
  void PlayFor(double seconds) {
    const double end = h.app().clock().NowSeconds() + seconds;
    while (h.app().clock().NowSeconds() < end) {
      AimWheels(ui, h, kGame);
      h.RunFor(0.25);
    }
  }
  void PlayUntilShown(const std::string& time) {
    for (int step = 0; step < 4000 && Time() != time; ++step) {
      AimWheels(ui, h, kGame);
      h.Step();
    }
  }
  // Every copy of the pool sits in its queue once, and nothing else is queued.
  void ExpectEachPieceQueuedOnce() {
    std::map<std::string, size_t> copies;
    for (size_t i = 0; i < content()->childCount(); ++i) {
      EXPECT_FALSE(content()->child(i)->activeSelf());
      ++copies[content()->child(i)->name()];
    }
    auto* pool = h.Find("UIRoot/Common/PanelSelfStudy")->GetComponent<ObjectPoolManager>();
    for (auto [name, n] : copies) EXPECT_EQ(pool->QueuedCount(name), n) << name;
  }
  std::vector<int> talents;
};

TEST_F(SelfStudyGameTest, OpensPausedAndPauseFreezesEverythingButTheOverlaysAndHandIn) {
  Open();
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_TRUE(ui.IsActive(kGame + "PauseBg"));
  h.RunFor(5);
  EXPECT_TRUE(Pieces().empty()) << "nothing falls before the player starts";
  Start();
  EXPECT_EQ(Time(), "90s") << "the first tick comes at once";
  EXPECT_EQ(Pieces().size(), 3u) << "each lane spawns at once";
  h.RunFor(2);
  ASSERT_TRUE(ui.Tap(kGame + "BtnPause"));
  const std::string shown = Time();
  const float y = Pieces()[0]->transform().localPosition().y;
  h.RunFor(10);
  EXPECT_EQ(Time(), shown);
  EXPECT_EQ(Pieces()[0]->transform().localPosition().y, y);
  EXPECT_EQ(Pieces().size(), 3u);
  // Hand-in stays usable over the pause overlay; its result restores the time scale.
  ASSERT_TRUE(ui.Tap(kGame + "BtnJiaoJuan"));
  ASSERT_TRUE(ui.Tap("UIRoot/Common/PanelEndSelfStudy/Frame/BtnConfirm"));
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(ui.IsActive(kGame + "PauseBg"));
  EXPECT_TRUE(Panels().IsOpen<PanelSelftOver>());
  h.RunFor(0.2);
  ExpectEachPieceQueuedOnce();
}

TEST_F(SelfStudyGameTest, TheFifthTapOnTheRulesClosesThemAndStarts) {
  Open();
  ASSERT_TRUE(ui.Tap(kGame + "PauseBg/Frame/BtnPauseRule"));
  const char* pages[] = {"GoStepOne", "GoStepTwo", "GoStepThree", "GoStepFour", "GoStepFive"};
  for (int tap = 0; tap < 5; ++tap) {
    for (int p = 0; p < 5; ++p) EXPECT_EQ(ui.IsActive(kGame + "GoRule/" + pages[p]), p == tap) << tap;
    ASSERT_TRUE(ui.Tap(kGame + "GoRule"));
  }
  EXPECT_FALSE(ui.IsActive(kGame + "GoRule"));
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(ui.IsActive(kGame + "TimeStart"));
  h.RunFor(3.6);
  EXPECT_TRUE(game()->gameStart);
}

TEST_F(SelfStudyGameTest, CatchesScoreAndTheShapeRuleStartsAt45Seconds) {
  Open();
  Start();
  PlayUntilShown("46s");
  EXPECT_EQ(game()->rules().rule(), SelfStudyRules::kColourRule);
  for (engine::GameObject* p : Pieces()) EXPECT_EQ(p->GetComponent<LittleGameButtle>()->Shape, SelfStudyRules::kCircle);
  EXPECT_GT(Total(), 0) << "aimed wheels catch the items";
  ASSERT_TRUE(h.RunUntil([this] { return Time() == "45s"; }, 2));
  EXPECT_EQ(game()->rules().rule(), SelfStudyRules::kShapeRule);
  for (int lane = 0; lane < 3; ++lane) EXPECT_EQ(game()->rules().angle(lane), 240);
  EXPECT_TRUE(ui.IsActive(kGame + "Wheels/Wheel1/TransCircle1"));
  EXPECT_FALSE(ui.IsActive(kGame + "Wheels/Wheel1/TransCircle12"));
  EXPECT_EQ(ui.Text(kGame + "GoTeach/TxtTeachWord"), PanelSelfStudy::kSwitchWords);
  h.RunFor(2);
  EXPECT_EQ(ui.Text(kGame + "GoTeach/TxtTeachWord"), PanelSelfStudy::kShapeWords);
  const int before = Total();
  PlayFor(20);
  EXPECT_GT(Total(), before) << "the shape rule plays on";
}

TEST_F(SelfStudyGameTest, TimeOutClosesTheHandInDialogAndReturnsEveryPieceOnce) {
  Open();
  Start();
  ASSERT_TRUE(ui.Tap(kGame + "BtnJiaoJuan"));
  ASSERT_TRUE(Panels().IsOpen<PanelEndSelfStudy>());
  h.RunFor(91);
  EXPECT_EQ(Time(), "0s");
  EXPECT_TRUE(Panels().IsOpen<PanelSelftOver>());
  EXPECT_FALSE(Panels().IsOpen<PanelEndSelfStudy>()) << "the dialog never outlives the run";
  EXPECT_FALSE(game()->gameStart);
  EXPECT_TRUE(ui.IsActive(kGame + "Effects/TimeEnd"));
  auto& timers = h.app().timers();
  for (const char* name : {"SelfStudy.Countdown", "SelfStudy.Spawn1", "SelfStudy.Spawn2", "SelfStudy.Spawn3"})
    EXPECT_FALSE(timers.IsRunning(name)) << name;
  h.RunFor(0.2);
  ExpectEachPieceQueuedOnce();
  // A hand-in that arrives now does nothing.
  h.app().bus().Send(EventFinalTestOver{.overTest = true});
  EXPECT_FALSE(game()->gameStart);
  ASSERT_TRUE(ui.Tap("UIRoot/Common/PanelSelftOver/bg/BtnDone"));
  EXPECT_FALSE(Panels().IsOpen<PanelSelfStudy>());
}

TEST_F(SelfStudyGameTest, ACaughtItemIsHandedBackOnceWhenItLeavesAWallOrTheRunEnds) {
  Open();
  Start();
  engine::GameObject* zones = h.Find(kGame + "Zones");
  std::vector<engine::GameObject*> caught = Pieces();
  ASSERT_EQ(caught.size(), 3u);
  // Caught, then (within its 0.1 s) leaving a wall: one hand-back.
  h.app().bus().Send(EventTargetEnterColler{caught[0], zones});
  EXPECT_FALSE(caught[0]->GetComponent<engine::Collider2D>()->enabled()) << "a caught item meets nothing more";
  h.app().bus().Send(EventRecyClePool{caught[0]->GetComponent<LittleGameButtle>()->Shape, caught[0]});
  h.RunFor(0.2);
  // Caught, then swept by the end of the run.
  h.app().bus().Send(EventTargetEnterColler{caught[1], zones});
  h.app().bus().Send(EventFinalTestOver{.overTest = true});
  h.RunFor(0.2);
  ExpectEachPieceQueuedOnce();
  EXPECT_TRUE(Pieces().empty());
}

TEST_F(SelfStudyGameTest, RestartAndSkipByVideo) {
  Gm().IsProdect = false;  // rewards come at once
  SetQuests({{.taskId = DayTaskType::PlayVideo}});
  Open();
  Start();
  PlayFor(10);
  const float interval = game()->randomLineTime[0];
  ASSERT_TRUE(ui.Tap(kGame + "BtnTimeBack"));
  EXPECT_EQ(ui.Text("UIRoot/Common/PanelSmallVideo/Frame/TxtVideoDesc"), PanelSelfStudy::kRestartOffer);
  ASSERT_TRUE(ui.Tap(kWatch));
  EXPECT_FALSE(game()->gameStart);
  EXPECT_EQ(Total(), 0);
  EXPECT_TRUE(ui.IsActive(kGame + "TimeStart")) << "a later run starts without the pause";
  EXPECT_GE(game()->randomLineTime[0], interval);
  EXPECT_EQ(QuestProgress(DayTaskType::PlayVideo), 1);
  h.RunFor(0.2);
  ExpectEachPieceQueuedOnce();
  h.RunFor(3.5);
  EXPECT_TRUE(game()->gameStart);
  EXPECT_EQ(Time(), "90s");

  ASSERT_TRUE(ui.Tap(kGame + "BtnJiaoJuan"));
  ASSERT_TRUE(ui.Tap("UIRoot/Common/PanelEndSelfStudy/Frame/BtnSkip"));
  ASSERT_TRUE(ui.Tap(kWatch));
  ASSERT_TRUE(Panels().IsOpen<PanelSelftOver>());
  for (int n = 1; n <= 3; ++n) {
    const std::string add = ui.Text("UIRoot/Common/PanelSelftOver/bg/Row" + std::to_string(n) + "/TxtAdd" + std::to_string(n));
    const int gain = std::stoi(add.substr(1));
    EXPECT_GE(gain, 80) << add;
    EXPECT_LT(gain, 120) << add;
  }
  EXPECT_EQ(QuestProgress(DayTaskType::PlayVideo), 2);
}

TEST_F(SelfStudyGameTest, KeysTurnTheWheelsAndPause) {
  Open();
  auto& keys = h.app().Service<engine::EventSystem>();
  keys.KeyPress(engine::Key::Space);
  EXPECT_FALSE(ui.IsActive(kGame + "PauseBg")) << "space continues the first run";
  h.RunFor(3.6);
  keys.TextInput("q");
  keys.TextInput("w");
  keys.TextInput("w");
  keys.TextInput("d");
  EXPECT_EQ(game()->rules().angle(0), 60);
  EXPECT_EQ(game()->rules().angle(1), 120);
  EXPECT_EQ(game()->rules().angle(2), -60);
  keys.KeyPress(engine::Key::Escape);
  EXPECT_TRUE(ui.IsActive(kGame + "PauseBg"));
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  keys.TextInput("a");
  EXPECT_EQ(game()->rules().angle(0), 60) << "no turning while paused";
  keys.KeyPress(engine::Key::Escape);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  keys.TextInput("a");
  EXPECT_EQ(game()->rules().angle(0), 0);
}

class SelfStudySkillsTest : public SelfStudyGameTest {
 protected:
  void SetUp() override {
    talents = {80, 81, 82, 83, 85};
    SelfStudyGameTest::SetUp();
  }
  float Mask(int slot) {
    return h.Find(kGame + "skill/Skill" + std::to_string(slot) + "/FillMask")->GetComponent<engine::Image>()->fillAmount;
  }
};

TEST_F(SelfStudySkillsTest, OpeningSkillsApplyOnceAndActiveSkillsRunTheirTime) {
  Open();
  EXPECT_EQ(game()->totalTimer, 101);
  EXPECT_FLOAT_EQ(game()->addValues, 1.1f);
  EXPECT_FLOAT_EQ(game()->xuanZuangTime, 0.1f);
  for (int slot : {4, 5, 6}) EXPECT_EQ(Mask(slot), 1.0f);
  EXPECT_EQ(Mask(2), 1.0f) << "talent 84 is not owned";
  EXPECT_EQ(ui.Text(kGame + "skill/Skill2/Text"), "???");
  ASSERT_TRUE(ui.Tap(kGame + "PauseBg/Frame/BtnContinue"));
  ASSERT_TRUE(ui.Tap(kGame + "skill/Skill1"));
  EXPECT_FALSE(game()->BeginRed) << "no active skill before play";
  h.RunFor(3.6);
  EXPECT_EQ(Time(), "100s");
  ASSERT_TRUE(ui.Tap(kGame + "skill/Skill1"));
  ASSERT_TRUE(ui.Tap(kGame + "skill/Skill3"));
  EXPECT_TRUE(game()->BeginRed);
  EXPECT_TRUE(game()->bIsAddDownSpeed);
  EXPECT_EQ(ui.Text(kGame + "skill/Skill1/TxtTime"), "20s");
  h.RunFor(6);
  for (engine::GameObject* p : Pieces()) {
    if (p->transform().localPosition().y > -500) {
      EXPECT_EQ(p->GetComponent<LittleGameButtle>()->GetColcorIndex(), 3);
    }
  }
  h.RunFor(5);
  EXPECT_FALSE(game()->bIsAddDownSpeed) << "slow fall lasts 10 s";
  EXPECT_TRUE(game()->BeginRed);
  h.RunFor(10);
  EXPECT_FALSE(game()->BeginRed) << "red lasts 20 s";
  EXPECT_EQ(Mask(1), 1.0f) << "used up for the rest of the run";
  ASSERT_TRUE(ui.Tap(kGame + "skill/Skill1"));
  EXPECT_FALSE(game()->BeginRed);
}

}  // namespace
}  // namespace Veltric::testing
