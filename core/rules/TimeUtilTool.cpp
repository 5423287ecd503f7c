/*
 * Turns the wall clock's UTC milliseconds and local fields into the stamps and TimeInfo values
 * used by the rules. The object keeps only a reference to its clock, so the clock has to outlive
 * it; the static conversions read no clock at all.
 */
#include "core/rules/TimeUtilTool.h"

#include <limits>
#include <stdexcept>
#include <string>

#include "engine/app/App.h"
#include "engine/text/Numbers.h"

namespace Veltric {

TimeUtilTool::TimeUtilTool(engine::App& app) : TimeUtilTool(app.wallClock()) {}

TimeUtilTool& TimeUtilTool::Instance() { return engine::App::Current().Service<TimeUtilTool>(); }

std::int64_t TimeUtilTool::GetTimeStamp() const {
  const std::int64_t ms = wall_.NowUtcMs();
  std::int64_t secs = ms / 1000;
  std::int64_t rest = ms % 1000;
  if (rest < 0) {  // before 1970: keep rest in [0, 1000)
    // For -1 ms the division gives 0 and -1, which become secs -1 and rest 999, and the rounding
    // below returns 0.
    rest += 1000;
    secs -= 1;
  }
  // 1500 ms has the odd secs 1 and goes up to 2, while 2500 ms stays at 2.
  if (rest > 500 || (rest == 500 && secs % 2 != 0)) secs += 1;
  return secs;
}

std::int64_t TimeUtilTool::GetTimeStampMillSecond() const { return wall_.NowUtcMs(); }

TimeInfo TimeUtilTool::GetSystemTime() const { return FromLocal(wall_.NowLocal()); }

TimeInfo TimeUtilTool::FromLocal(const engine::LocalDateTime& local) {
  TimeInfo t;
  t.year = local.year;
  t.months = local.month;
  t.days = local.day;
  t.hour = local.hour;
  t.minute = local.minute;
  t.second = local.second;
  return t;
}

TimeInfo TimeUtilTool::SecondByTime(std::int64_t seconds) {
  if (seconds < std::numeric_limits<int>::min() || seconds > std::numeric_limits<int>::max())
    throw std::out_of_range("SecondByTime: " + std::to_string(seconds) + " does not fit 32 bits");
  const int s = static_cast<int>(seconds);
  TimeInfo t;
  if (s <= 60) {
    t.second = s;
  } else if (s < 3660) {
    t.minute = s / 60;
    t.second = s % 60;
  } else {
    t.hour = s / 3600;
    t.minute = (s / 60) % 60;
    t.second = s % 60;
  }
  return t;
}

int TimeUtilTool::GetMinuteBySecond(std::int64_t seconds) { return static_cast<int>(seconds / 60); }

std::optional<engine::LocalDateTime> TimeUtilTool::GetTimeByStamp(std::string_view text) const {
  // A 13-digit stamp loses its milliseconds here: 1700000000123 is read as 1700000000. Ten
  // characters also keep the product with 1000 well inside 64 bits.
  if (text.size() > 10) text = text.substr(0, 10);
  const std::optional<std::int64_t> secs = engine::text::ParseInt64(text);
  if (!secs) return std::nullopt;
  return wall_.ToLocal(*secs * 1000);
}

}  // namespace Veltric
