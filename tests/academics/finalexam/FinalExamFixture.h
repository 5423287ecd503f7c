#pragma once

#include <string>
#include <vector>

#include "academics/finalexam/PanelFinalOver.h"
#include "academics/finalexam/PanelFinalTest.h"
#include "academics/finalexam/PanelJiaoJuan.h"
#include "academics/minigame/LittleGameButtle.h"
#include "core/ui/ObjectPoolManager.h"
#include "engine/app/Time.h"
#include "engine/random/ScriptedRandom.h"
#include "tests/academics/AcademicsFixture.h"

namespace Veltric::testing {

// The final exam opened over an empty screen for a role with three courses; targets spawn at the
// top of the play area (a scripted draw), so a test places the targets its pencils meet.
class FinalExamTest : public AcademicsTest {
 protected:
  static constexpr const char* kExam = "UIRoot/Common/PanelFinalTest/";

  void SetUp() override {
    AcademicsTest::SetUp();
    EditRole([this](RoleInfo& r) {
      r.CurrentCourse = {{Gm().courseElectiveData[0].ID, progress[0], 0, 0},
                         {Gm().courseElectiveData[1].ID, progress[1], 0, 0},
                         {Gm().courseElectiveData[2].ID, progress[2], 0, 0}};
      r.TeZiList = talents;
      r.CurrentTurn = 20;
      r.GameTypeStaues = 1;
    });
    std::vector<double> draws;
    for (int i = 0; i < 400; ++i) draws.insert(draws.end(), {0, 0, -157});  // kind 1, triangle, top row
    script = std::make_unique<engine::ScriptedRandom>(draws);
    h.app().bus().Listen<EventCheck>([this](const EventCheck&) { ++checks; });
  }
  void TearDown() override { engine::Time::SetTimeScale(1); }

  PanelFinalTest* Open() {
    auto opened = Panels().Open<PanelFinalTest>(PanelFinalTestData{}, engine::PanelManager::kCommon);
    EXPECT_TRUE(opened) << opened.status().message();
    return opened ? *opened : nullptr;
  }
  PanelFinalTest* Exam() { return Panels().Get<PanelFinalTest>(); }
  // Continues from the pause overlay and waits out the start countdown.
  void StartFirstTest() {
    ASSERT_TRUE(ui.Tap(std::string(kExam) + "PauseBg/Frame/BtnContinue"));
    h.RunFor(3.55);
    ASSERT_TRUE(Exam()->gameStart);
  }
  // A target of the kind at rest in the pencils' path (x 0 of the play area), one hit from dying.
  LittleGameButtle* PlaceTarget(int kind, float y = -560, int hitPoint = 1) {
    auto* store = h.Find("UIRoot/Common/PanelFinalTest/Play/TransConten");
    auto* pool = store->GetComponent<ObjectPoolManager>();
    auto* go = pool->GetObject(*ToolsUtil::LoadGameObject("SanJiao"), {0, y, 0});
    auto* t = go->GetComponent<LittleGameButtle>();
    t->Index = kind;
    t->Shape = 0;
    t->Init(false);
    t->tweer->Kill();
    t->hitPoint = hitPoint;
    return t;
  }
  // One pencil fired by a click on the play area, and the time it needs to reach a target.
  void Fire() {
    ASSERT_TRUE(ui.Tap(std::string(kExam) + "mask"));
    h.RunFor(0.4);
  }
  bool Shown(const std::string& widget) { return ui.IsActive(std::string(kExam) + widget); }
  std::string Text(const std::string& widget) { return ui.Text(std::string(kExam) + widget); }
  size_t Queued() {
    auto* store = h.Find("UIRoot/Common/PanelFinalTest/Play/TransConten");
    return store->GetComponent<ObjectPoolManager>()->QueuedCount("SanJiao");
  }
  // Each copy of the target template is either on screen or queued once: a copy handed back
  // twice would be counted twice.
  void ExpectEachCopyOnce() {
    h.RunFor(0.3);
    auto* store = h.Find(std::string(kExam) + "Play/TransConten");
    size_t copies = 0, active = 0;
    for (size_t i = 0; i < store->childCount(); ++i)
      if (store->child(i)->name() == "SanJiao") {
        ++copies;
        if (store->child(i)->activeSelf()) ++active;
      }
    EXPECT_EQ(Queued() + active, copies);
  }
  void HandIn() {
    Exam()->isPress = false;
    ASSERT_TRUE(ui.Tap(std::string(kExam) + "BtnPause"));
    ASSERT_TRUE(ui.Tap(std::string(kExam) + "PauseBg/Frame/BtnJiaoJuan"));
    ASSERT_TRUE(ui.Tap("UIRoot/Common/PanelJiaoJuan/Frame/BtnConfirm"));
  }
  void Skip() {
    ASSERT_TRUE(ui.Tap(std::string(kExam) + "BtnPause"));
    ASSERT_TRUE(ui.Tap(std::string(kExam) + "PauseBg/Frame/BtnJiaoJuan"));
    ASSERT_TRUE(ui.Tap("UIRoot/Common/PanelJiaoJuan/Frame/BtnSkip"));
    ASSERT_TRUE(ui.Tap("UIRoot/Pop/PanelAlert/Frame/BtnConfirm"));
  }
  std::vector<FinalTestScore> Results() {
    auto* over = Panels().Get<PanelFinalOver>();
    return over ? std::any_cast<PanelFinalOverData>(over->openData()).testScore : std::vector<FinalTestScore>{};
  }

  int progress[3] = {0, 500, 1000};
  std::vector<int> talents;
  std::unique_ptr<engine::ScriptedRandom> script;
  int checks = 0;
};

}  // namespace Veltric::testing
