#include "core/state/ConstValue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace Veltric {
namespace {

constexpr int kTurnsPerYear = 24;

bool Has(const std::vector<int>& turns, int turn) {
  return std::find(turns.begin(), turns.end(), turn) != turns.end();
}

// Holidays come back every school year for as long as the game lasts, and no turn is two kinds.
TEST(ConstValue, HolidayTurnsRepeatEachYearAndNeverOverlap) {
  for (const std::vector<int>* holiday : {&ConstValue::SummerTurn, &ConstValue::WinterTurn}) {
    ASSERT_FALSE(holiday->empty());
    EXPECT_TRUE(std::is_sorted(holiday->begin(), holiday->end()));
    EXPECT_LE(holiday->front(), kTurnsPerYear);  // the first year has it too
    for (int turn : *holiday) {
      EXPECT_GE(turn, 0);
      EXPECT_LE(turn, ConstValue::MaxTurnEnd);
      if (turn + kTurnsPerYear <= ConstValue::MaxTurnEnd) {
        EXPECT_TRUE(Has(*holiday, turn + kTurnsPerYear)) << turn;
      }
    }
  }
  for (int turn : ConstValue::SummerTurn) EXPECT_FALSE(Has(ConstValue::WinterTurn, turn)) << turn;
  // Forced self-study turns are term turns that still have lessons otherwise.
  for (int turn : ConstValue::forceZiXin) {
    EXPECT_FALSE(Has(ConstValue::SummerTurn, turn) || Has(ConstValue::WinterTurn, turn)) << turn;
    EXPECT_FALSE(Has(ConstValue::SpecialNoClass, turn)) << turn;
  }
}

// Two turns a month from the second half of August: every turn's month has a name, and the
// year comes round to August again at its last turn.
TEST(ConstValue, CalendarTablesAgree) {
  ASSERT_EQ(ConstValue::MonthAll.size(), static_cast<size_t>(kTurnsPerYear + 1));
  EXPECT_EQ(ConstValue::MonthStr.size(), 13u);
  EXPECT_EQ(ConstValue::MonthStr.front(), "");
  for (const auto& [turn, month] : ConstValue::MonthAll) {
    ASSERT_GE(month, 1);
    ASSERT_LE(month, 12);
    EXPECT_FALSE(ConstValue::MonthStr.at(static_cast<size_t>(month)).empty());
    if (turn == 0) continue;
    const int previous = ConstValue::MonthAll.at(turn - 1);
    EXPECT_EQ(month, turn % 2 == 1 ? previous % 12 + 1 : previous) << turn;
  }
  EXPECT_EQ(ConstValue::MonthAll.at(0), ConstValue::MonthAll.at(kTurnsPerYear));
  EXPECT_EQ(ConstValue::XueQiStr.size(), 5u);  // "" and the four study years
  EXPECT_EQ(ConstValue::DaySStr.size(), 3u);   // "" and the two halves of a month
}

// The thesis material groups split the card ids 1 to 42 into seven groups of six.
TEST(ConstValue, MaterialGroupsPartitionTheCards) {
  std::set<int> seen;
  for (const std::vector<int>* group : {&ConstValue::qingGan, &ConstValue::biaoDa, &ConstValue::zhishi, &ConstValue::luoJi,
                                        &ConstValue::jiYi, &ConstValue::wanNeng, &ConstValue::jinDian}) {
    EXPECT_EQ(group->size(), 6u);
    for (int id : *group) EXPECT_TRUE(seen.insert(id).second) << id;
  }
  EXPECT_EQ(*seen.begin(), 1);
  EXPECT_EQ(*seen.rbegin(), 42);
  EXPECT_EQ(seen.size(), 42u);
}

}  // namespace
}  // namespace Veltric
