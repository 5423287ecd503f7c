#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "campus/summer/SummerRecords.h"
#include "tests/turnloop/StoryTestSupport.h"

namespace Veltric::testing {

// The summer screens on the shipped tables with slot 1 in play; sends are recorded.
class SummerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    recorder.Attach(h.app());
    GameSetup::Prepare(h.app());
    ASSERT_TRUE(GameSetup::LoadTables(h.app()));
    h.app().Service<engine::UiRoot>().common()->AddComponent<CamerShake>();
    Gm().CurrentRoleId = 1;
    Gm().IsProdect = false;  // videos pay out at once unless a test says otherwise
    RoleInfo role;
    role.FirstName = "林";
    role.LastName = "小满";
    role.CurrentTurn = 24;
    role.CurrentXueQi = 1;
    role.CurrentMonth = 8;
    role.CurrentDays = 2;
    role.GameTypeStaues = 4;
    role.Coins = 1000;
    role.Emotion = 100;
    role.Expression = 200;
    role.KnowLedge = 300;
    role.Logic = 400;
    role.Memorization = 990;
    role.BagDataList.resize(72);
    role.equpiList.resize(3);
    ToolsUtil::SaveRole(role);
  }
  void TearDown() override { Gm().IsProdect = true; }

  static GameManager& Gm() { return GameManager::Instance(); }
  RoleInfo Role() { return ToolsUtil::LoadRole(); }
  void EditRole(const std::function<void(RoleInfo&)>& edit) {
    RoleInfo role = Role();
    edit(role);
    ToolsUtil::SaveRole(role);
  }
  static std::vector<int> Done() { return ToolsUtil::LoadDataOr<std::vector<int>>(K::save_keyEventAllDone, {}); }
  static bool IsDone(int id) {
    const std::vector<int> done = Done();
    return std::ranges::find(done, id) != done.end();
  }
  engine::PanelManager& panels() { return h.app().Service<engine::PanelManager>(); }
  // Text of a widget below a panel's root: Text("PanelSummer", "bg/TxtKSS").
  std::string Text(const std::string& panel, const std::string& widget) {
    return ui.Text("UIRoot/Common/" + panel + "/" + widget);
  }
  bool Shown(const std::string& panel, const std::string& widget) {
    return ui.IsActive("UIRoot/Common/" + panel + "/" + widget);
  }
  bool Tap(const std::string& panel, const std::string& widget) { return ui.Tap("UIRoot/Common/" + panel + "/" + widget); }

  engine::testing::Harness h;
  engine::testing::UiDriver ui{h};
  SendRecorder recorder;
};

}  // namespace Veltric::testing
