#include "core/state/ConstValue.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Veltric {
namespace {

bool Has(const std::vector<int>& turns, int turn) {
  return std::find(turns.begin(), turns.end(), turn) != turns.end();
}

TEST(ConstValue, TurnKinds) {
  EXPECT_TRUE(Has(ConstValue::SummerTurn, 22));
  EXPECT_FALSE(Has(ConstValue::SummerTurn, 34));
  EXPECT_TRUE(Has(ConstValue::WinterTurn, 34));
  EXPECT_TRUE(Has(ConstValue::SpecialNoClass, 25));
  EXPECT_FALSE(Has(ConstValue::SpecialNoClass, 5));
  EXPECT_TRUE(Has(ConstValue::forceZiXin, 5));
}

TEST(ConstValue, CalendarTables) {
  ASSERT_EQ(ConstValue::MonthAll.size(), 25u);
  EXPECT_EQ(ConstValue::MonthAll.at(0), 8);
  EXPECT_EQ(ConstValue::MonthAll.at(2), 9);
  EXPECT_EQ(ConstValue::MonthAll.at(9), 1);
  EXPECT_EQ(ConstValue::MonthAll.at(24), 8);
  EXPECT_EQ(ConstValue::MonthStr.at(12), "十二");
  EXPECT_EQ(ConstValue::DaySStr.at(2), "下");
  EXPECT_EQ(ConstValue::jinDian.front(), 37);
  EXPECT_EQ(ConstValue::jinDian.back(), 42);
}

}  // namespace
}  // namespace Veltric
