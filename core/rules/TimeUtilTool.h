#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/state/TimeInfo.h"
#include "engine/base/Clock.h"
#include "engine/base/Service.h"

namespace engine {
class App;
}

namespace Veltric {

// The device clock as the game reads it: Unix stamps and local calendar fields, both from the
// wall clock it is given (the App's injectable one when it is the App's service).
class TimeUtilTool : public engine::AppService {
 public:
  explicit TimeUtilTool(const engine::WallClock& wall) : wall_(wall) {}
  explicit TimeUtilTool(engine::App& app);
  static TimeUtilTool& Instance();

  // Seconds since 1970 UTC, rounded to the nearest second (a half goes to the even neighbour).
  std::int64_t GetTimeStamp() const;
  std::int64_t GetTimeStampMillSecond() const;
  // Now in local time, year included.
  TimeInfo GetSystemTime() const;
  // Hours, minutes and seconds of a duration; months and days stay 0. Throws std::out_of_range
  // for a count outside 32 bits.
  static TimeInfo SecondByTime(std::int64_t seconds);
  static int GetMinuteBySecond(std::int64_t seconds);
  // Local date and time of a stamp given as decimal seconds (only the first 10 characters are
  // read, so a millisecond stamp works too). Each stamp gets the zone rules of its own date.
  // None for text that is not a decimal number.
  std::optional<engine::LocalDateTime> GetTimeByStamp(std::string_view text) const;

  static TimeInfo FromLocal(const engine::LocalDateTime& local);

 private:
  const engine::WallClock& wall_;
};

}  // namespace Veltric
