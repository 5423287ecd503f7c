#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/GameSetup.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/PanelManager.h"
#include "tests/core/rules/RulesFixture.h"

namespace Veltric::testing {

// The rules fixture with the shipped tables loaded and a UI driver, for the academic screens.
class AcademicsTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    ASSERT_TRUE(GameSetup::LoadTables(h.app()).ok());
  }
  engine::PanelManager& Panels() { return h.app().Service<engine::PanelManager>(); }
  // Closes every toast that shows, returning the last text.
  std::string DismissToasts();
  // Records, in order, the UI messages 3004 and 3005 and the hand-back messages, each with what
  // `probe` reads from the save store at that moment.
  void Trace(std::function<std::string()> probe);

  std::vector<std::string> trace;

  engine::testing::UiDriver ui{h};
};

}  // namespace Veltric::testing
