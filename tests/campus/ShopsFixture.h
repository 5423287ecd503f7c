#pragma once

#include <string>

#include "core/GameSetup.h"
#include "core/ui/PanelToast.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/PanelManager.h"
#include "tests/core/rules/RulesFixture.h"

namespace Veltric::testing {

// The rules fixture with the shipped tables and a UI driver, for the town's screens.
class ShopsTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    ASSERT_TRUE(GameSetup::LoadTables(h.app()).ok());
    Gm().IsProdect = false;  // videos reward at once
  }
  engine::PanelManager& Panels() { return h.app().Service<engine::PanelManager>(); }
  // Closes every toast that shows, returning the last text ("" when none showed).
  std::string DismissToasts() {
    std::string last;
    for (h.RunFor(1.5); Panels().IsOpen<PanelToast>(); h.RunFor(1.5)) {
      last = ui.Text("UIRoot/Pop/PanelToast/bg/TxtTip");
      Panels().Close<PanelToast>();
    }
    return last;
  }
  // Answers the common confirm dialog.
  bool Confirm(bool ok = true) {
    h.RunFor(0.5);
    return ui.Tap(ok ? "UIRoot/Pop/PanelAlert/Frame/BtnConfirm" : "UIRoot/Pop/PanelAlert/Frame/BtnCancel");
  }
  void SetCoins(std::int64_t coins) {
    EditRole([coins](RoleInfo& r) { r.Coins = coins; });
  }
  void FillBagLeaving(int free) {
    EditRole([free](RoleInfo& r) {
      for (int i = 0; i < 72 - free; ++i) r.BagDataList[i].itemId = 1;
    });
  }
  int BagCount(int itemId) {
    int n = 0;
    for (const ItemData_SO& slot : Role().BagDataList) n += slot.itemId == itemId;
    return n;
  }

  engine::testing::UiDriver ui{h};
};

}  // namespace Veltric::testing
