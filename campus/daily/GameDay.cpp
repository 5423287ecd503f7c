/*
 * Turns a time record into a day number, so that two game days can be compared with a plain
 * greater-than across month and year ends.
 */
#include "campus/daily/GameDay.h"

#include <tuple>

namespace Veltric {

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (out-of-range days roll over).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
  // January and February count as the end of the previous year, which puts a leap day last: 1
  // March is day 0 and 1 January day 306.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

auto WithinYear(const TimeInfo& t) { return std::tie(t.months, t.days, t.hour, t.minute, t.second); }

}  // namespace

std::int64_t GameDay::Of(const TimeInfo& t, const TimeInfo& now) {
  int year = t.year;
  // With now at 10 January 2024, a yearless 31 December is later within the year, so it becomes
  // 2023.
  if (year == 0) year = WithinYear(t) <= WithinYear(now) ? now.year : now.year - 1;
  const std::int64_t date = DaysFromCivil(year, t.months, t.days);
  return t.hour < kStartHour ? date - 1 : date;
}

bool GameDay::IsNewDay(const TimeInfo& lastReset, const TimeInfo& now) {
  return Of(now, now) > Of(lastReset, now);
}

}  // namespace Veltric
