/*
 * Moves items between the bag and equipment lists of a freshly loaded role. A move checks its
 * indices and item kinds before it writes anything, so a refused move leaves the saved role as it
 * was. Effects run last because they save the role themselves.
 */
#include "campus/bag/BagMoves.h"

#include "campus/bag/BagManager.h"
#include "core/rules/ToolsUtil.h"

namespace Veltric {

namespace {

bool InRange(int index, size_t size) { return index >= 0 && static_cast<size_t>(index) < size; }

// Both slot lists at their full length, so a role saved before Init still takes moves.
RoleInfo LoadSized() {
  RoleInfo role = ToolsUtil::LoadRole();
  // Lists only grow here, and the added entries count as empty. The new length is stored only if
  // the move goes on to save.
  if (role.BagDataList.size() < BagManager::BagMaxCount) role.BagDataList.resize(BagManager::BagMaxCount);
  if (role.equpiList.size() < BagManager::EquipMaxCount) role.equpiList.resize(BagManager::EquipMaxCount);
  return role;
}

}  // namespace

// Pant is 3, so 3 - 2 = 1. Use gives -1 and Hat gives 3, both outside 0 to 2, so the result is -1.
int BagMoves::EquipSlotOf(int kind) {
  const int e = kind - static_cast<int>(BagItemType::Shirt);
  return e >= 0 && e < BagManager::EquipMaxCount ? e : -1;
}

bool BagMoves::SwapBag(int from, int to) {
  RoleInfo role = LoadSized();
  auto& bag = role.BagDataList;
  if (from == to || !InRange(from, bag.size()) || !InRange(to, bag.size())) return false;
  ItemData_SO& a = bag[static_cast<size_t>(from)];
  ItemData_SO& b = bag[static_cast<size_t>(to)];
  if (BagManager::IsEmpty(a) && BagManager::IsEmpty(b)) return false;
  std::swap(a, b);
  ToolsUtil::SaveRole(role);
  return true;
}

bool BagMoves::PutOn(int from, int equip) {
  RoleInfo role = LoadSized();
  if (!InRange(from, role.BagDataList.size()) || !InRange(equip, role.equpiList.size())) return false;
  ItemData_SO& item = role.BagDataList[static_cast<size_t>(from)];
  ItemData_SO& slot = role.equpiList[static_cast<size_t>(equip)];
  if (BagManager::IsEmpty(item) || EquipSlotOf(static_cast<int>(item.itemType)) != equip) return false;
  // item and slot refer into role and are overwritten next, so both are copied first; the ids are
  // needed again after the save.
  const ItemData_SO worn = slot;
  const ItemData_SO wearing = item;
  slot = wearing;
  item = BagManager::IsEmpty(worn) ? ItemData_SO{} : worn;
  ToolsUtil::SaveRole(role);
  // From here on role is out of date and must not be saved again.
  if (!BagManager::IsEmpty(worn)) bag_.ApplyOneOffEffects(worn.itemId, true);
  bag_.ApplyOneOffEffects(wearing.itemId, false);
  return true;
}

bool BagMoves::TakeOff(int equip, int to) {
  RoleInfo role = LoadSized();
  if (!InRange(to, role.BagDataList.size()) || !InRange(equip, role.equpiList.size())) return false;
  ItemData_SO& slot = role.equpiList[static_cast<size_t>(equip)];
  ItemData_SO& target = role.BagDataList[static_cast<size_t>(to)];
  if (BagManager::IsEmpty(slot)) return false;
  const ItemData_SO worn = slot;
  const ItemData_SO other = target;
  // Equal kinds mean that the item coming back fits the equipment slot just emptied; a shirt
  // dropped on a bag slot holding pants is refused.
  if (!BagManager::IsEmpty(other) && other.itemType != worn.itemType) return false;
  target = worn;
  slot = BagManager::IsEmpty(other) ? ItemData_SO{} : other;
  ToolsUtil::SaveRole(role);
  bag_.ApplyOneOffEffects(worn.itemId, true);
  if (!BagManager::IsEmpty(other)) bag_.ApplyOneOffEffects(other.itemId, false);
  return true;
}

}  // namespace Veltric
