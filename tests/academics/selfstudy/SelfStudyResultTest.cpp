#include <gtest/gtest.h>

#include "academics/selfstudy/PanelEndSelfStudy.h"
#include "academics/selfstudy/PanelSelftOver.h"
#include "core/state/DayTaskType.h"
#include "core/state/EventsAcademics.h"
#include "core/state/GameTypeStaue.h"
#include "core/state/StatuesType.h"
#include "core/state/UIEventID.h"
#include "startup/ads/PanelSmallVideo.h"
#include "engine/ui/UiRoot.h"
#include "tests/academics/AcademicsFixture.h"

namespace Veltric::testing {
namespace {

const std::string kOver = "UIRoot/Common/PanelSelftOver/bg/";
const std::string kEnd = "UIRoot/Common/PanelEndSelfStudy/Frame/";

class SelfStudyResultTest : public AcademicsTest {
 protected:
  void SetUp() override {
    AcademicsTest::SetUp();
    EditRole([](RoleInfo& r) {
      r.CurrentCourse = {{.CourseId = 101, .CourseProgress = 100},
                         {.CourseId = 106, .CourseProgress = 990},
                         {.CourseId = 111, .CourseProgress = 0}};
    });
  }
  void Open(PanelSelftOverData data) {
    ASSERT_TRUE(Panels().Open<PanelSelftOver>(data, engine::PanelManager::kCommon));
  }
  std::vector<int> Progress() {
    std::vector<int> p;
    for (const CoursePro& c : Role().CurrentCourse) p.push_back(c.CourseProgress);
    return p;
  }
};

TEST_F(SelfStudyResultTest, GainsAreProductsIn32BitsRoundedUp) {
  for (TalentData& t : Gm().talentList)
    if (t.ID == 24) t.values = 10.0f;
  RoleInfo plain, night;
  night.TeZiList = {24};
  struct Case {
    float score;
    bool lingGuang;
    const RoleInfo* role;
    int gain;
  } cases[] = {
      {50.0f * 1.1f, false, &plain, 55},  // exactly 55 in 32 bits; in doubles it would round up to 56
      {10.0f, true, &plain, 13},
      {0.0f, true, &night, 0},
      {10.0f, true, &night, 15},  // 13 × 1.1 = 14.3
      {40.0f, false, &plain, 40},
      {99.5f, false, &plain, 100},
  };
  for (const Case& c : cases) EXPECT_EQ(PanelSelftOver::Gain(c.score, c.lingGuang, *c.role), c.gain) << c.score;
}

TEST_F(SelfStudyResultTest, AppliesTheBonusesCapsAtAThousandAndSavesOnOpening) {
  for (TalentData& t : Gm().talentList)
    if (t.ID == 24) t.values = 10.0f;  // +10 %
  EditRole([](RoleInfo& r) { r.TeZiList = {24}; });
  SetStatuses({{StatuesType::LingGuang, 2}});
  Open({50.0f * 1.1f, 20.0f, 0.0f});
  // 55 × 1.3 = 71.5 × 1.1 = 78.65 → 79; 20 × 1.3 × 1.1 = 28.6 → 29; 0 stays 0.
  EXPECT_EQ(Progress(), (std::vector<int>{179, 1000, 0}));
  const std::string rows[][3] = {{"100", "+79", "179"}, {"990", "+29", "1000"}, {"0", "+0", "0"}};
  for (int n = 1; n <= 3; ++n) {
    const std::string row = kOver + "Row" + std::to_string(n) + "/";
    EXPECT_EQ(ui.Text(row + "TxtStart" + std::to_string(n)), rows[n - 1][0]);
    EXPECT_EQ(ui.Text(row + "TxtAdd" + std::to_string(n)), rows[n - 1][1]);
    EXPECT_EQ(ui.Text(row + "TxtEnd" + std::to_string(n)), rows[n - 1][2]);
  }
  EXPECT_EQ(ui.Text(kOver + "Row1/TxtName1"), ToolsUtil::GetCourseDataById(101)->shortName);
  // Shown again while open: nothing is applied a second time.
  Open({100.0f, 100.0f, 100.0f});
  EXPECT_EQ(Progress(), (std::vector<int>{179, 1000, 0}));
}

TEST_F(SelfStudyResultTest, DoneRecordsTheTurnAndMovesThePhase) {
  struct Case {
    int turn, phase, doneId, phaseAfter;
  } cases[] = {{5, GamePhase::MainType, 12037, GamePhase::DormBefore}, {16, GamePhase::ClassType, 12038, GamePhase::DormBefore},
               {29, GamePhase::DormBefore, 12039, GamePhase::DormBefore}, {40, GamePhase::DormIng, 12040, GamePhase::DormIng},
               {53, GamePhase::MainType, 12041, GamePhase::DormBefore}, {64, GamePhase::MainType, 12042, GamePhase::DormBefore},
               {6, GamePhase::MainType, 0, GamePhase::DormBefore}};
  std::vector<std::string> order;
  auto* probe = h.app().scene().Create("Probe", h.app().Service<engine::UiRoot>().common());
  Panels().Subscribe(UIEventID::CloseFinalTest, probe->AddComponent<engine::Component>(),
                     [&](int) { order.push_back("3018"); });
  h.app().bus().Listen<EventCheck>([&](const EventCheck&) {
    order.push_back(std::string("check") + (Panels().IsOpen<PanelSelftOver>() ? " open" : ""));
  });
  for (const Case& c : cases) {
    ToolsUtil::DeleteKey(K::save_keyHaveDoneStage);
    EditRole([&](RoleInfo& r) {
      r.CurrentTurn = c.turn;
      r.GameTypeStaues = c.phase;
    });
    Open({});
    order.clear();
    ASSERT_TRUE(ui.Tap(kOver + "BtnDone"));
    EXPECT_EQ(order, (std::vector<std::string>{"3018", "check"})) << c.turn;
    EXPECT_EQ(Role().GameTypeStaues, c.phaseAfter) << c.turn;
    const auto done = ToolsUtil::LoadDataOr<std::vector<int>>(K::save_keyHaveDoneStage, {});
    EXPECT_EQ(done, c.doneId ? std::vector<int>{c.doneId} : std::vector<int>{}) << c.turn;
    h.Step();
  }
}

class SelfStudyHandInTest : public AcademicsTest {
 protected:
  void SetUp() override {
    AcademicsTest::SetUp();
    h.app().bus().Listen<EventFinalTestOver>([this](const EventFinalTestOver& e) {
      log.push_back(e.bSkip ? "skip" : e.overTest ? "hand in" : "none");
    });
    auto* probe = h.app().scene().Create("Probe", h.app().Service<engine::UiRoot>().common());
    Panels().Subscribe(UIEventID::CloseGamePause, probe->AddComponent<engine::Component>(),
                       [this](int) { log.push_back("3017"); });
    SetQuests({{.taskId = DayTaskType::PlayVideo}});
    ASSERT_TRUE(Panels().Open<PanelEndSelfStudy>(PanelEndSelfStudyData{}, engine::PanelManager::kCommon));
  }
  std::vector<std::string> log;
};

TEST_F(SelfStudyHandInTest, CancelSendsNothing) {
  ASSERT_TRUE(ui.Tap(kEnd + "BtnCancel"));
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(Panels().IsOpen<PanelEndSelfStudy>());
}

TEST_F(SelfStudyHandInTest, ConfirmHandsInOnce) {
  ASSERT_TRUE(ui.Tap(kEnd + "BtnConfirm"));
  EXPECT_EQ(log, std::vector<std::string>{"hand in"});
  EXPECT_FALSE(Panels().IsOpen<PanelEndSelfStudy>());
}

TEST_F(SelfStudyHandInTest, SkipWaitsForTheReward) {
  ASSERT_TRUE(ui.Tap(kEnd + "BtnSkip"));
  EXPECT_TRUE(Panels().IsOpen<PanelSmallVideo>());
  EXPECT_EQ(ui.Text("UIRoot/Common/PanelSmallVideo/Frame/TxtVideoDesc"), PanelEndSelfStudy::kSkipOffer);
  ASSERT_TRUE(ui.Tap("UIRoot/Common/PanelSmallVideo/Frame/BtnCloseVideo"));  // no video, no skip
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(Panels().IsOpen<PanelEndSelfStudy>());

  Gm().IsProdect = false;  // the reward comes at once
  ASSERT_TRUE(ui.Tap(kEnd + "BtnSkip"));
  ASSERT_TRUE(ui.Tap("UIRoot/Common/PanelSmallVideo/Frame/BtnCommonVideo"));
  EXPECT_EQ(log, (std::vector<std::string>{"3017", "skip"}));
  EXPECT_EQ(QuestProgress(DayTaskType::PlayVideo), 1);
  EXPECT_FALSE(Panels().IsOpen<PanelEndSelfStudy>());
}

}  // namespace
}  // namespace Veltric::testing
