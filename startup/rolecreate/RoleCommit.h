#pragma once

#include <vector>

#include "core/state/RoleInfo.h"

namespace Veltric {

// Writes a new role into slot GameManager.tempRoleId once the server accepted its name:
// the slot in play, the ended role's file removed, the record with its ten talents, starting
// values and calendar, the device's first-run mark, the bag, the talents' and perks' bonuses,
// the first contact. Each bonus step loads and saves the role itself, so nothing here keeps a
// copy across them. Opening the hub is left to the caller. False, with nothing after it done,
// when the record itself could not be saved (the player was told; the slot is as it was, less
// an ended role's file).
class RoleCommit {
 public:
  static constexpr int kStartYear = 1;
  static constexpr int kStartMonth = 8;
  static constexpr int kStartHalf = 2;  // second half of the month
  static constexpr int kFirstContact = 1;
  static constexpr int kFirstAffection = 100;

  static bool CreateSucess(const RoleInfo& pending, const std::vector<int>& teZiIds);
};

}  // namespace Veltric
