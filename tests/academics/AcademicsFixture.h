#pragma once

#include <string>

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

  engine::testing::UiDriver ui{h};
};

}  // namespace Veltric::testing
