#pragma once

#include <cstdint>

#include "core/state/TimeInfo.h"

namespace Veltric {

// The game's calendar day: it starts at 05:00 local time, so 02:00 on the 2nd still belongs
// to the 1st. Days are counted with the year, across months and years alike.
class GameDay {
 public:
  static constexpr int kStartHour = 5;

  // Days since 1970-01-01 of the game day of `t`. A record without a year (written before
  // years were stored) is taken as the latest such moment not after `now`.
  static std::int64_t Of(const TimeInfo& t, const TimeInfo& now);
  // A daily reset is due when now's game day is later than the game day of the last reset.
  static bool IsNewDay(const TimeInfo& lastReset, const TimeInfo& now);
};

}  // namespace Veltric
