#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/turnloop/settlement/SettlementFixture.h"

namespace Veltric::testing {
namespace {

// The shipped happenings, each forced to happen on its own: every row finds its characters and
// its line leaves no placeholder behind.
TEST_F(SettlementTest, EveryShippedHappeningWritesAWholeLineAboutItsCharacters) {
  ASSERT_TRUE(GameSetup::LoadTables(h.app()));
  const std::vector<ProcessingEventData> shipped = Gm().processingData;
  ASSERT_GE(shipped.size(), 10u);
  for (const ProcessingEventData& row : shipped) {
    SCOPED_TRACE(row.eventName);
    const int turn = row.eventTurn == 0 ? 3 : row.eventTurn;
    AtTurn(turn);
    Save(K::save_keyTurnProcessDone, false);
    ProcessingEventData happens = row;
    happens.eventRate = 100;
    Gm().processingData = {happens};
    const std::vector<std::string> lines = Settle();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].find('{'), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(row.eventText), std::string::npos) << lines[0];
    panels().Close<PanelProcessing>();
    h.Step();
  }
}

}  // namespace
}  // namespace Veltric::testing
