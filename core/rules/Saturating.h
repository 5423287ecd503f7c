#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace Veltric {

// Arithmetic of the rules on saved and configured values. A save file or a table may hold any
// int (a stat at 2147483647, a talent value of 1e30), so sums and products are computed wide
// and kept at the nearest end of the target type instead of wrapping.

// value + change, at the nearest end of T when the exact sum does not fit.
template <std::integral T>
constexpr T SaturatingAdd(T value, std::int64_t change) {
  T sum;
  if (!__builtin_add_overflow(value, change, &sum)) return sum;
  return change < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

constexpr int ClampToInt(std::int64_t value) {
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(value);
}

// Truncated toward zero and kept inside int; NaN gives 0.
inline int ClampToInt(double value) {
  if (std::isnan(value)) return 0;
  if (value <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  if (value >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(value);
}

}  // namespace Veltric
