/*
 * Clamps months and days; DaysIn clamps its month first, so month 13 counts as December and day 40
 * there becomes 31.
 */
#include "startup/rolecreate/Birthday.h"

#include <algorithm>

namespace Veltric {

int Birthday::ClampMonth(int month) { return std::clamp(month, 1, 12); }

int Birthday::DaysIn(int month) {
  switch (ClampMonth(month)) {
    case 2: return 28;
    case 4: case 6: case 9: case 11: return 30;
    default: return 31;
  }
}

int Birthday::ClampDay(int month, int day) { return std::clamp(day, 1, DaysIn(month)); }

}  // namespace Veltric
