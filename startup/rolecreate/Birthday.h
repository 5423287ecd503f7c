#pragma once

namespace Veltric {

// The birthday fields of role creation: a month of 1 to 12 and a day within that month, where
// February always has 28 days (the year is not asked).
class Birthday {
 public:
  static int ClampMonth(int month);
  static int DaysIn(int month);
  // A day below 1 becomes 1, one past the month's end its last day.
  static int ClampDay(int month, int day);
};

}  // namespace Veltric
