#pragma once

#include <utility>

#include "core/GameSetup.h"
#include "engine/testing/Harness.h"

namespace Veltric::testing {

// A headless App with the game's set-up: the layout components and the game's services, fresh
// for each harness. Tables are left empty for the test to fill (GameSetup::LoadTables loads them).
class GameHarness : public engine::testing::Harness {
 public:
  explicit GameHarness(engine::testing::HarnessOptions options = {}) : Harness(std::move(options)) {
    GameSetup::Prepare(app());
  }
};

}  // namespace Veltric::testing
