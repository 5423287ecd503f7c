#pragma once

#include <optional>

#include "core/state/TimeInfo.h"

namespace Veltric {

// Whether the next sign-in card may be signed now: on a later game day than the last sign-in
// (the daily resets' day, from 05:00, year included), or on the same day while it is unsigned.
// Never signed (no stamp) counts as the same day.
bool CanSignToday(const std::optional<TimeInfo>& last, bool signedToday, const TimeInfo& now);

}  // namespace Veltric
