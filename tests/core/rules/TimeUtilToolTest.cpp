/*
 * Checks the clock helpers against a harness clock set to chosen moments, and the zone conversion
 * against the C library's real time zone data. It covers rounding of stamps, local calendar
 * fields, splitting of seconds into hours and minutes, and loading of time records that have no
 * year.
 */
#include "core/rules/TimeUtilTool.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/testing/Harness.h"

namespace Veltric {
namespace {

constexpr std::int64_t kNoonUtc = 1798804800000;  // 2027-01-01 12:00:00 UTC

// The base second is even, so a tie at 500 ms rounds down to it, while 1500 ms and 2500 ms both
// round to 2. The millisecond stamp is not rounded.
TEST(TimeUtilTool, StampRoundsToTheNearestSecondHalfToEven) {
  struct Case {
    std::int64_t extraMs;
    std::int64_t expectedSeconds;
  } cases[] = {{600, 1}, {499, 0}, {500, 0}, {1500, 2}, {2500, 2}, {0, 0}};
  engine::testing::Harness h;
  for (const Case& c : cases) {
    h.wall().SetNowUtcMs(kNoonUtc + c.extraMs);
    EXPECT_EQ(TimeUtilTool::Instance().GetTimeStamp(), kNoonUtc / 1000 + c.expectedSeconds) << c.extraMs;
    EXPECT_EQ(TimeUtilTool::Instance().GetTimeStampMillSecond(), kNoonUtc + c.extraMs);
  }
}

TEST(TimeUtilTool, SystemTimeIsLocalWithTheYear) {
  engine::testing::Harness h;
  h.wall().SetLocal({2026, 12, 31, 23, 59, 59});
  TimeInfo t = TimeUtilTool::Instance().GetSystemTime();
  EXPECT_EQ(std::tie(t.year, t.months, t.days, t.hour, t.minute, t.second), std::make_tuple(2026, 12, 31, 23, 59, 59));
  // One second past 23:59:59 on 31 December must carry through every field up to the year.
  h.wall().AdvanceMs(1000);
  t = TimeUtilTool::Instance().GetSystemTime();
  EXPECT_EQ(std::tie(t.year, t.months, t.days, t.hour), std::make_tuple(2027, 1, 1, 0));
}

TEST(TimeUtilTool, SecondByTimeAndMinutes) {
  struct Case {
    // A unit is split off only once the smaller one passes 60: 60 stays 60 seconds and 3600 stays
    // 60 minutes, while 3660 becomes 1 hour 1 minute.
    std::int64_t s;
    int h, m, sec;
  } cases[] = {{60, 0, 0, 60}, {61, 0, 1, 1}, {3600, 0, 60, 0}, {3659, 0, 60, 59}, {3660, 1, 1, 0}, {7322, 2, 2, 2}};
  for (const Case& c : cases) {
    const TimeInfo t = TimeUtilTool::SecondByTime(c.s);
    EXPECT_EQ(std::tie(t.hour, t.minute, t.second), std::tie(c.h, c.m, c.sec)) << c.s;
    EXPECT_EQ(t.months + t.days, 0);
  }
  // 2^40 seconds does not fit a 32-bit int, and the call throws instead of wrapping.
  EXPECT_THROW(TimeUtilTool::SecondByTime(int64_t{1} << 40), std::out_of_range);
  EXPECT_EQ(TimeUtilTool::GetMinuteBySecond(119), 1);
}

// Each stamp gets the zone rules of its own date: summer time in July, standard time in January.
TEST(TimeUtilTool, StampToLocalUsesTheRulesOfItsOwnDate) {
  if (!std::filesystem::exists("/usr/share/zoneinfo/Europe/Berlin")) GTEST_SKIP() << "no tz data";
  const char* old = std::getenv("TZ");
  // The text is copied because setenv may invalidate the pointer that getenv returned.
  const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
  setenv("TZ", "Europe/Berlin", 1);
  tzset();
  {
    const engine::SystemWallClock wall;
    const TimeUtilTool tool(wall);
    // A 10-digit stamp is read as seconds and a 13-digit one as milliseconds. Berlin is UTC+2 in
    // July and UTC+1 in January, so noon UTC gives 14 and 13.
    const auto july = tool.GetTimeByStamp("1782907200");  // 2026-07-01 12:00 UTC
    const auto january = tool.GetTimeByStamp("1767268800123");  // 2026-01-01 12:00 UTC, ms
    ASSERT_TRUE(july && january);
    EXPECT_EQ(july->hour, 14);
    EXPECT_EQ(january->hour, 13);
    EXPECT_EQ(january->year, 2026);
    EXPECT_FALSE(tool.GetTimeByStamp("12ab"));
  }
  // The zone is process-wide, so later tests would otherwise run in Berlin time; a variable that
  // was unset is removed, not set to empty.
  if (saved) setenv("TZ", saved->c_str(), 1); else unsetenv("TZ");
  tzset();
}

TEST(TimeInfo, OlderRecordWithoutYearLoadsWithYearZero) {
  const auto t = nlohmann::json::parse(R"({"months":3,"days":10,"hour":10,"minute":0,"second":0})").get<TimeInfo>();
  EXPECT_EQ(t.year, 0);
  EXPECT_EQ(t.days, 10);
}

}  // namespace
}  // namespace Veltric
