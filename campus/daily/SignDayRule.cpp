/*
 * Decides by comparing game days, not clock times, whether a sign-in is due.
 */
#include "campus/daily/SignDayRule.h"

#include "campus/daily/GameDay.h"

namespace Veltric {

bool CanSignToday(const std::optional<TimeInfo>& last, bool signedToday, const TimeInfo& now) {
  // Without a stamp both days are equal, so signedToday alone decides.
  const TimeInfo from = last.value_or(now);
  const auto lastDay = GameDay::Of(from, now), today = GameDay::Of(now, now);
  if (today > lastDay) return true;
  // A last sign-in on a later day than now, as after the clock is set back, refuses.
  return today == lastDay && !signedToday;
}

}  // namespace Veltric
