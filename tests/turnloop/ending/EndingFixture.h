/*
 * Gives an ending test a running app that already stands at graduation, so the test only has to
 * open a panel and tap. SetUp loads the tables, adds the components the story needs, routes the
 * title screen and then saves the role. The helpers read and write those same saves through
 * ToolsUtil.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "academics/finalexam/FinalTestScore.h"
#include "startup/boot/ScreenRoutes.h"
#include "startup/title/PanelLogin.h"
#include "tests/core/TestRoles.h"
#include "tests/turnloop/StoryTestSupport.h"
#include "turnloop/ending/PanelFinalCal.h"
#include "turnloop/ending/PanelGameEnd.h"
#include "turnloop/ending/PanelTuJian.h"

namespace Veltric::testing {

// The shipped tables, the story service and slot 1 holding a role at its last turn.
class EndingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameSetup::Prepare(h.app());
    ASSERT_TRUE(GameSetup::LoadTables(h.app()));
    h.app().Service<engine::UiRoot>().common()->AddComponent<CamerShake>();
    service = h.app().scene().Create("StartGame")->AddComponent<MonoGloalEventHandle>();
    // The handler captures nothing and looks the app up when it is called, so it holds no pointer
    // into this fixture. A failed ASSERT leaves only the lambda: the failure is recorded and the
    // caller runs on.
    ScreenRoutes::Get().openTitle = [] {
      auto opened = engine::App::Current().Service<engine::PanelManager>().Open<PanelLogin>(PanelLoginData{},
                                                                                             engine::PanelManager::kCommon);
      ASSERT_TRUE(opened) << opened.status().message();
    };
    // SaveRole takes no slot, so the current role id is set before the save.
    Gm().CurrentRoleId = 1;
    RoleInfo role = SampleStudent();
    role.UniversityName = "星河";
    role.XueYuan = "计算机";
    role.roleHead = "c_0";
    role.CurrentTurn = 92;
    role.CurrentXueQi = 4;
    role.CurrentMonth = 6;
    role.CurrentDays = 2;
    role.GameTypeStaues = 5;
    ToolsUtil::SaveRole(role);
  }

  // Replaces the whole saved list; all entries share course 101 and differ only in score.
  void Scores(const std::vector<int>& scores) {
    std::vector<FinalTestScore> saved;
    for (int s : scores) saved.push_back({.CourseId = 101, .scores = s});
    ToolsUtil::SaveData(K::save_keyAllFinalTestScore, saved);
  }
  void EditRole(const std::function<void(RoleInfo&)>& edit) {
    RoleInfo role = ToolsUtil::LoadRole();
    edit(role);
    ToolsUtil::SaveRole(role);
  }
  std::vector<int> Common(const char* key) { return ToolsUtil::LoadCommonOr<std::vector<int>>(key, {}); }
  int SharedPoints() { return ToolsUtil::LoadCommonOr<int>(K::save_keyCommonShuChongCount, 0); }

  // Taps through the dialogues on screen until none is open; false when one never ends.
  bool PlayDialogues(int maxTaps = 200) {
    // At most 200 rounds of 0.2 s, 40 s of game time; with no dialogue open it returns true at
    // once.
    for (int i = 0; i < maxTaps && panels().IsOpen<PanelTalk>(); ++i) {
      h.RunFor(0.2);
      ui.Tap(std::string(kTalk) + "/Bg");
    }
    return !panels().IsOpen<PanelTalk>();
  }

  static GameManager& Gm() { return GameManager::Instance(); }
  engine::PanelManager& panels() { return h.app().Service<engine::PanelManager>(); }

  static constexpr const char* kReport = "UIRoot/Common/PanelFinalCal/Paper";
  static constexpr const char* kGallery = "UIRoot/Common/PanelTuJian";
  static constexpr const char* kTalk = "UIRoot/Common/PanelTalk";
  engine::testing::Harness h;
  // Built from h, so it has to stay declared after it.
  engine::testing::UiDriver ui{h};
  MonoGloalEventHandle* service = nullptr;
};

}  // namespace Veltric::testing
