/*
 * Exercises the jump to a story event by its id, which takes the row straight from the table that
 * fits the current turn, queues it and opens the dialogue. The fixture fills a term table and a
 * summer table with one line of speech per id, and the tests read back the queue, the loaded rows
 * and the phase.
 */
#include <gtest/gtest.h>

#include "tests/turnloop/StoryTestSupport.h"

namespace Veltric::testing {
namespace {

class LeadToEvent : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    // Requirement that fails, a window that excludes the turn, and already done: none of it matters.
    Gm().event_D_Data = {EventRow("14019,地图,100,1,a_6:b_99999,60,70,0,0,5"), EventRow("14019,重复,100,1,,0,92,0,1,0"),
                         EventRow("14020,回校,100,1,,0,92,0,1,0")};
    Gm().event_D_Config = {Say(14019, 1, "出门逛逛"), Say(14020, 1, "回到学校")};
    Gm().event_MSummerDG_Data = {EventRow("31039,失败,100,1,,0,92,0,1,0")};
    Gm().event_MSummerDG_Config = {Say(31039, 1, "野外生存失败")};
    ToolsUtil::SaveData(K::save_keyHaveDoneStage, std::vector<int>{14019});
    EditRole([](RoleInfo& r) { r.GameTypeStaues = 3; });
  }
};

TEST_F(LeadToEvent, PlaysTheFirstRowOfTheIdWithoutAnyTest) {
  ToolsUtil::LeadToEventById(14019);
  ASSERT_EQ(Gm().CurrentPlayEventList.size(), 1u);
  EXPECT_EQ(Gm().CurrentPlayEventList[0].eventName, "地图");
  // The whole term table is loaded as event data, both rows of 14019 included, while the queue
  // above holds just the first match.
  EXPECT_EQ(Ids(Gm().CurrentEventData), (std::vector<int>{14019, 14019, 14020}));
  EXPECT_EQ(Gm().GameStatues, 3);
  EXPECT_EQ(Gm().CurrentEventPointId, 0);
  ASSERT_NE(talk(), nullptr) << "the dialogue opens within the call";
}

TEST_F(LeadToEvent, ASummerTurnLooksInTheSummerActivityTableEvenWithoutAnActivity) {
  EditRole([](RoleInfo& r) { r.CurrentTurn = 46; });
  ToolsUtil::LeadToEventById(14020);
  EXPECT_EQ(talk(), nullptr) << "14020 is only in the term table: an empty queue";
  EXPECT_EQ(Role().GameTypeStaues, 3);
  ToolsUtil::LeadToEventById(31039);
  EXPECT_EQ(Ids(Gm().CurrentPlayEventList), (std::vector<int>{31039}));
}

TEST_F(LeadToEvent, AnUnknownIdMovesThePhaseOnAsAnyFinishedQueue) {
  EditRole([](RoleInfo& r) { r.GameTypeStaues = 4; });
  // Discards what was recorded so far, so the final comparison sees the messages of this call
  // alone.
  recorder.Take();
  ToolsUtil::LeadToEventById(99999);
  EXPECT_EQ(talk(), nullptr);
  EXPECT_EQ(Role().GameTypeStaues, 5);
  EXPECT_EQ(recorder.Take({"EventCheckHaveDone", "EventCheck"}), (std::vector<std::string>{"EventCheckHaveDone", "EventCheck"}));
}

}  // namespace
}  // namespace Veltric::testing
