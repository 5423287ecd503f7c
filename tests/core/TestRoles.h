#pragma once

#include "campus/bag/BagManager.h"
#include "core/state/RoleInfo.h"

namespace Veltric::testing {

// A role as role creation leaves it: every field at its default, an empty bag and empty equipment
// slots of the game's sizes.
inline RoleInfo NewRole() {
  RoleInfo role;
  role.BagDataList.resize(BagManager::BagMaxCount);
  role.equpiList.resize(BagManager::EquipMaxCount);
  return role;
}

// The student most tests play: 林小满 of 江城大学's 文学院, otherwise a new role.
inline RoleInfo SampleStudent() {
  RoleInfo role = NewRole();
  role.FirstName = "林";
  role.LastName = "小满";
  role.UniversityName = "江城";
  role.XueYuan = "文学院";
  return role;
}

}  // namespace Veltric::testing
