#pragma once

#include "engine/base/Status.h"

namespace Veltric {

// What role creation reads of the configuration, checked once the tables are loaded so that a
// bad row stops start-up with a clear message instead of hanging or failing at the commit:
// the settings rows 0, 2, 3 and 4 (100 < row 0 <= 500), the college table (each row's id equal
// to its position, a difficulty of 0 to 2), the talent groups the roll draws from and the
// talents the commit names, and the player-stat rows of the new role's starting values.
class RoleCreateTables {
 public:
  static constexpr int kSettingTotal = 0;
  static constexpr int kSettingCap = 2;
  static constexpr int kSettingVideoPoints = 3;
  static constexpr int kSettingPoolCap = 4;
  static constexpr int kStartStats[] = {1, 2, 3, 4, 13, 14, 15, 16};
  static constexpr int kItemTalents[] = {75, 76};
  static constexpr int kBonusTalents[] = {21, 51, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63};

  static engine::Status Check();
};

}  // namespace Veltric
