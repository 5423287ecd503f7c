#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "campus/summer/SummerRecords.h"
#include "tests/turnloop/hub/HubFixture.h"

namespace Veltric::testing {

// The summer screens over the hub's fixture (shipped tables, slot 1, sends recorded), with the
// role at the end of the first summer; videos pay out at once unless a test says otherwise.
class SummerTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    Gm().IsProdect = false;
    EditRole([](RoleInfo& r) {
      r.CurrentTurn = 24;
      r.CurrentMonth = 8;
      r.GameTypeStaues = 4;
      r.Coins = 1000;
      r.Emotion = 100;
      r.Expression = 200;
      r.KnowLedge = 300;
      r.Logic = 400;
      r.Memorization = 990;
    });
  }
  void TearDown() override { Gm().IsProdect = true; }

  static std::vector<int> Done() { return ToolsUtil::LoadDataOr<std::vector<int>>(K::save_keyEventAllDone, {}); }
  static bool IsDone(int id) {
    const std::vector<int> done = Done();
    return std::ranges::find(done, id) != done.end();
  }
  // Text of a widget below a panel's root: Text("PanelSummer", "bg/TxtKSS").
  using HubTest::Text;
  std::string Text(const std::string& panel, const std::string& widget) {
    return ui.Text("UIRoot/Common/" + panel + "/" + widget);
  }
  using HubTest::Shown;
  bool Shown(const std::string& panel, const std::string& widget) {
    return ui.IsActive("UIRoot/Common/" + panel + "/" + widget);
  }
  bool Tap(const std::string& panel, const std::string& widget) { return ui.Tap("UIRoot/Common/" + panel + "/" + widget); }
};

}  // namespace Veltric::testing
