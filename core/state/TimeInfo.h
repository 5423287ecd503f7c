#pragma once

#include <nlohmann/json.hpp>

namespace Veltric {

// Local wall-clock time stored in the saves (the daily-reset marks, the sign-in and play stamps).
// year came later: records written before it load with year 0, which readers treat as
// "the most recent such date" (see GameDay).
struct TimeInfo {
  int months = 0;
  int days = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int year = 0;  // 0 = unknown (an older record)

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(TimeInfo, months, days, hour, minute, second, year)
};

}  // namespace Veltric
