#pragma once

#include <string>

#include "engine/testing/Harness.h"

namespace engine::testing {

// A harness whose assets are the UI test fixtures.
inline HarnessOptions UiFixtureOptions() {
  HarnessOptions o;
  o.assetsDir = std::string(UNIVERSITY_SOURCE_DIR) + "/tests/engine/ui/fixtures";
  return o;
}

}  // namespace engine::testing
