#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "academics/lessons/CoursePro.h"
#include "academics/lessons/PanelClass.h"
#include "academics/lessons/PanelClassData.h"
#include "tests/core/TestRoles.h"
#include "tests/turnloop/StoryTestSupport.h"
#include "turnloop/hub/PanelLobby.h"

namespace Veltric::testing {

// The hub on the shipped tables with slot 1 in play. Without the story service (the default),
// the hub's requests only show in the record of sends; WithService plays them for real.
class HubTest : public ::testing::Test {
 protected:
  void SetUp() override {
    recorder.Attach(h.app());
    h.app().bus().Listen<EventBySystem>([this](const EventBySystem& e) {
      recorder.sends.push_back("EventBySystem{" + std::to_string(e.type) + "," + std::to_string(e.turn) + "," +
                               std::to_string(e.pointId) + "}");
    });
    GameSetup::Prepare(h.app());
    ASSERT_TRUE(GameSetup::LoadTables(h.app()));
    h.app().Service<engine::UiRoot>().common()->AddComponent<CamerShake>();
    Gm().CurrentRoleId = 1;
    RoleInfo role = SampleStudent();
    role.roleHead = "c_0";
    role.CurrentTurn = 2;
    role.CurrentXueQi = 1;
    role.CurrentMonth = 9;
    role.CurrentDays = 2;
    role.Motivation = 60;
    role.Pressure = 20;
    role.Fatigue = 10;
    role.Coins = 2000;
    ToolsUtil::SaveRole(role);
  }

  void WithService() { service = h.app().scene().Create("StartGame")->AddComponent<MonoGloalEventHandle>(); }

  // Courses chosen and both term timetables of `lessons` entries (what the course choice writes).
  void ChooseCourses(int lessons = 18) {
    EditRole([](RoleInfo& r) { r.CurrentCourse = {CoursePro{.CourseId = 116}, CoursePro{.CourseId = 106}, CoursePro{.CourseId = 111}}; });
    std::vector<CoursePro> table;
    for (int i = 0; i < lessons; ++i) table.push_back(CoursePro{.CourseId = kCourses[i % 3]});
    ToolsUtil::SaveData(K::save_keyCurrentPaiKeS, table);
    ToolsUtil::SaveData(K::save_keyCurrentPaiKeX, table);
  }

  PanelLobby* Open() {
    auto opened = panels().Open<PanelLobby>(std::any{}, engine::PanelManager::kCommon);
    EXPECT_TRUE(opened) << opened.status().message();
    return opened ? *opened : nullptr;
  }
  PanelLobby* hub() { return panels().Get<PanelLobby>(); }

  static GameManager& Gm() { return GameManager::Instance(); }
  RoleInfo Role() { return ToolsUtil::LoadRole(); }
  void EditRole(const std::function<void(RoleInfo&)>& edit) {
    RoleInfo role = Role();
    edit(role);
    ToolsUtil::SaveRole(role);
  }
  engine::PanelManager& panels() { return h.app().Service<engine::PanelManager>(); }
  std::string Text(const std::string& widget) { return ui.Text(std::string(kHub) + "/" + widget); }
  bool Shown(const std::string& path) { return ui.IsActive(std::string(kHub) + "/" + path); }
  // Labels of the shown menu buttons, in order.
  std::vector<std::string> Menu() {
    std::vector<std::string> labels;
    for (engine::GameObject* b : hub()->buttons())
      if (b->activeSelf()) labels.push_back(b->Find("Text")->GetComponent<engine::Text>()->text());
    return labels;
  }
  // Taps the shown menu button with this label; false when there is none.
  bool TapMenu(const std::string& label) {
    for (engine::GameObject* b : hub()->buttons())
      if (b->activeSelf() && b->Find("Text")->GetComponent<engine::Text>()->text() == label) {
        h.Step();  // the bar lays its buttons out
        return ui.Tap(b->Path());
      }
    return false;
  }

  // The lesson screen's part in the lesson loop, standing in for a played lesson: its result
  // counts the lesson of the day when it opens, and once closed moves the timetable on and asks
  // for the next lesson. Returns the lesson of the day the screen was opened with.
  int FinishLesson() {
    PanelClass* lesson = panels().Get<PanelClass>();
    EXPECT_NE(lesson, nullptr);
    if (!lesson) return 0;
    const int jie = std::any_cast<PanelClassData>(lesson->openData()).courseJie;
    panels().Close<PanelClass>();
    panels().SendUIMessage(UIEventID::CurrentCourseClassAdd);
    ToolsUtil::SaveData(K::save_keyCurrentLesson, ToolsUtil::LoadData<int>(K::save_keyCurrentLesson) + 1);
    h.app().bus().Send(EventCheckClassStatue{});
    return jie;
  }

  static constexpr int kCourses[] = {116, 106, 111};
  static constexpr const char* kHub = "UIRoot/Common/PanelLobby";
  engine::testing::Harness h;
  engine::testing::UiDriver ui{h};
  MonoGloalEventHandle* service = nullptr;
  SendRecorder recorder;
};

}  // namespace Veltric::testing
