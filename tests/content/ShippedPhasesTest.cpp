#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state/GameManager.h"
#include "core/tables/TableLoader.h"
#include "engine/assets/AssetStore.h"
#include "tests/content/ContentCheck.h"
#include "tests/core/GameHarness.h"

namespace Veltric::testing {
namespace {

// Every phase of every turn of the shipped story has an event that can play there, so no phase
// is left empty because a table ran out of rows.
TEST(ShippedPhases, EveryPhaseOfEveryTurnHasAnEvent) {
  GameHarness h;
  engine::AssetStore& assets = h.app().Service<engine::AssetStore>();
  const engine::Status loaded = TableLoader::InItFile([&](const std::string& path) -> std::optional<std::string> {
    std::shared_ptr<const std::string> text = assets.LoadText(path);
    if (!text) return std::nullopt;
    return *text;
  });
  ASSERT_TRUE(loaded) << loaded.message();
  std::string gaps;
  for (const PhaseGap& gap : FindPhaseGaps(GameManager::Instance())) gaps += gap.Text() + "\n";
  EXPECT_TRUE(gaps.empty()) << gaps;
}

}  // namespace
}  // namespace Veltric::testing
