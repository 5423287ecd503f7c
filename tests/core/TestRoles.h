#pragma once

#include "campus/bag/BagManager.h"
#include "core/state/RoleInfo.h"

namespace Veltric::testing {

// The shape of a new role: every field at its default, and an empty bag and empty equipment slots
// of the game's sizes.
inline RoleInfo NewRole() {
  RoleInfo role;
  role.BagDataList.resize(BagManager::BagMaxCount);
  role.equpiList.resize(BagManager::EquipMaxCount);
  return role;
}

// The student most tests play: 林小满 of 江城大学, college 人文 (screens add the 学院), otherwise a
// new role.
inline RoleInfo SampleStudent() {
  RoleInfo role = NewRole();
  role.FirstName = "林";
  role.LastName = "小满";
  role.UniversityName = "江城";
  role.XueYuan = "人文";
  return role;
}

}  // namespace Veltric::testing
