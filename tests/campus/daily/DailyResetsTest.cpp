/*
 * Checks when daily allowances come back, with a game day that runs from 05:00 to 05:00. Prepare
 * writes used-up values and a time mark both to the device-wide store and to the role's own, then
 * sets the clock. CheckCommonTimer handles the first store and CheckTaskTimer the second, and a
 * test sees a reset by the values that return. The last test calls the day comparison directly.
 */
#include <gtest/gtest.h>

#include "campus/daily/GameDay.h"
#include "core/rules/TimeUtilTool.h"
#include "tests/core/rules/RulesFixture.h"

namespace Veltric::testing {
namespace {

using engine::LocalDateTime;

LocalDateTime At(int year, int month, int day, int hour, int minute = 0) { return {year, month, day, hour, minute, 0}; }
TimeInfo Stamp(const LocalDateTime& t) { return TimeUtilTool::FromLocal(t); }

class DailyResetsTest : public RulesTest {
 protected:
  // Both marks at `last`, the allowances used up, the clock at `now`.
  void Prepare(const LocalDateTime& last, const LocalDateTime& now) {
    ToolsUtil::SaveCommon(K::save_keyLastTime, Stamp(last));
    ToolsUtil::SaveCommon(K::save_keyShuChongVideoCount, 0);
    ToolsUtil::SaveCommon(K::save_keyHaveSignDay, true);
    ToolsUtil::SaveData(K::save_keyLastTime, Stamp(last));
    ToolsUtil::SaveData(K::save_keyGetCoinVideoCount, 0);
    ToolsUtil::SaveData(K::save_keyFreeLuckyCount, 0);
    ToolsUtil::SaveData(K::save_keyLuckVideoCount, 0);
    h.wall().SetLocal(now);
  }
  // The fallback of -1 differs from the reset value, so a missing key is not taken for a reset.
  // The same holds for RoleReset.
  static bool DeviceReset() { return ToolsUtil::LoadCommonOr<int>(K::save_keyShuChongVideoCount, -1) == 1; }
  static bool RoleReset() { return ToolsUtil::LoadDataOr<int>(K::save_keyGetCoinVideoCount, -1) == 3; }
  static TimeInfo SharedMark() { return ToolsUtil::LoadCommonOr<TimeInfo>(K::save_keyLastTime, {}); }
  static TimeInfo RoleMark() { return ToolsUtil::LoadData<TimeInfo>(K::save_keyLastTime); }
};

// A time before five belongs to the previous date: a mark at 02:00 on the 11th is game day 10, so
// 06:00 on the same date is a new day, while 04:30 is not. Month and year count too, as day 1
// after day 31 must still reset.
TEST_F(DailyResetsTest, ANewGameDayStartsAtFiveAndCountsYears) {
  struct Case {
    const char* name;
    LocalDateTime last, now;
    bool reset;
  } cases[] = {
      {"same day, later", At(2027, 3, 10, 10), At(2027, 3, 10, 23), false},
      {"next day before five", At(2027, 3, 10, 10), At(2027, 3, 11, 4, 59), false},
      {"next day at five", At(2027, 3, 10, 10), At(2027, 3, 11, 5), true},
      {"month change, smaller day", At(2027, 1, 31, 23), At(2027, 2, 1, 6), true},
      {"month change, greater day", At(2027, 1, 10, 12), At(2027, 2, 20, 12), true},
      {"year change", At(2026, 12, 31, 23), At(2027, 1, 1, 6), true},
      {"same date a year later", At(2026, 3, 10, 10), At(2027, 3, 10, 12), true},
      {"stamped between 00:00 and 05:00, morning after", At(2027, 3, 11, 2), At(2027, 3, 11, 6), true},
      {"stamped between 00:00 and 05:00, still night", At(2027, 3, 11, 2), At(2027, 3, 11, 4, 30), false},
      {"clock set back", At(2027, 3, 12, 10), At(2027, 3, 11, 12), false},
  };
  for (const Case& c : cases) {
    Prepare(c.last, c.now);
    ToolsUtil::CheckCommonTimer();
    ToolsUtil::CheckTaskTimer();
    EXPECT_EQ(DeviceReset(), c.reset) << c.name;
    EXPECT_EQ(RoleReset(), c.reset) << c.name;
    EXPECT_EQ(ToolsUtil::LoadCommonOr<bool>(K::save_keyHaveSignDay, true), !c.reset) << c.name;
    EXPECT_EQ(ToolsUtil::LoadData<int>(K::save_keyFreeLuckyCount), c.reset ? 1 : 0) << c.name;
    // The mark moves together with a reset. At 04:59 on the 11th it stays on the 10th, and with
    // the clock set back it keeps the later date.
    const int expectedDay = c.reset ? c.now.day : c.last.day;
    EXPECT_EQ(SharedMark().days, expectedDay) << c.name;
    EXPECT_EQ(RoleMark().days, expectedDay) << c.name;
  }
}

// With no mark saved there is nothing to compare with, so the first check just stores the current
// time, and the next morning at five is the first reset.
TEST_F(DailyResetsTest, FirstStartStoresTheMarkAndResetsNothing) {
  h.wall().SetLocal(At(2027, 3, 10, 10));
  ToolsUtil::CheckCommonTimer();
  ToolsUtil::CheckTaskTimer();
  EXPECT_FALSE(DeviceReset());
  EXPECT_FALSE(RoleReset());
  EXPECT_EQ(SharedMark().year, 2027);
  EXPECT_EQ(RoleMark().hour, 10);
  h.wall().SetLocal(At(2027, 3, 11, 5));
  ToolsUtil::CheckCommonTimer();
  ToolsUtil::CheckTaskTimer();
  EXPECT_TRUE(DeviceReset());
  EXPECT_TRUE(RoleReset());
}

TEST_F(DailyResetsTest, AGameLeftRunningAcrossFiveResetsOnce) {
  Prepare(At(2027, 3, 10, 21), At(2027, 3, 11, 4, 58));
  ToolsUtil::CheckTaskTimer();  // hub opened at night
  EXPECT_FALSE(RoleReset());
  // Three minutes on from 04:58 is 05:01, just past the start of the new game day.
  h.wall().AdvanceMs(3 * 60 * 1000);
  ToolsUtil::CheckTaskTimer();  // settlement after five
  EXPECT_TRUE(RoleReset());
  // Used up again by hand, since the 3 left by the first reset would otherwise look like a second
  // one.
  ToolsUtil::SaveData(K::save_keyGetCoinVideoCount, 0);
  ToolsUtil::CheckTaskTimer();  // hub opened again the same morning
  EXPECT_FALSE(RoleReset());
}

// Both stores save the mark under the same key name but separately. If the role's check moved the
// shared mark, the device-wide allowances would miss their reset that day.
TEST_F(DailyResetsTest, EachResetKeepsItsOwnMark) {
  Prepare(At(2027, 3, 10, 10), At(2027, 3, 11, 8));
  ToolsUtil::CheckTaskTimer();  // the role's reset comes first during play
  EXPECT_TRUE(RoleReset());
  EXPECT_EQ(SharedMark().days, 10);  // the device-wide mark did not move
  ToolsUtil::CheckCommonTimer();  // so the next start still resets the shared values
  EXPECT_TRUE(DeviceReset());
}

// These marks have 0 as their year, so it is inferred from the current time: 31 December seen on 1
// January 2027 is taken as the day before, not as a date still to come.
TEST_F(DailyResetsTest, MarksWithoutAYearAreTheLatestSuchDate) {
  struct Case {
    TimeInfo last;
    LocalDateTime now;
    bool reset;
  } cases[] = {
      {{3, 10, 10, 0, 0, 0}, At(2027, 3, 11, 6), true},
      {{3, 10, 10, 0, 0, 0}, At(2027, 3, 10, 23), false},
      {{12, 31, 23, 0, 0, 0}, At(2027, 1, 1, 6), true},
      {{1, 10, 12, 0, 0, 0}, At(2027, 2, 20, 12), true},
  };
  for (const Case& c : cases) {
    const TimeInfo now = Stamp(c.now);
    EXPECT_EQ(GameDay::IsNewDay(c.last, now), c.reset) << c.last.months << "/" << c.last.days;
  }
}

}  // namespace
}  // namespace Veltric::testing
