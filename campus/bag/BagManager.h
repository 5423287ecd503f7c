#pragma once

#include <string>

#include "campus/bag/ItemData_SO.h"
#include "core/tables/ItemRecords.h"
#include "engine/base/Service.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"

namespace engine {
class App;
class Bus;
}  // namespace engine

namespace Veltric {

class GameManager;
class BagContainer;
class BagItemHolder;
class BagItemUI;

// The bag service over RoleInfo.BagDataList (72 slots) and RoleInfo.equpiList (3 slots), a
// service of the App. Keeps no bag content: every operation loads the role, changes it and saves it.
class BagManager : public engine::AppService {
 public:
  BagManager(GameManager& game, engine::Bus& bus) : game_(game), bus_(bus) {}
  explicit BagManager(engine::App& app);
  static BagManager& Instance();

  static constexpr int BagMaxCount = 72;
  static constexpr int EquipMaxCount = 3;
  static constexpr const char* kBagFullTip = "物品栏已满";

  // A new role: 72 empty bag slots and 3 empty equipment slots; filled lists stay as they are.
  void Init();
  const BagConfigData* GetItemConfigById(int id) const;
  int GetLeafBagCount() const;
  // count single pieces into the first free slots (index -1) or into slot index. Pieces that
  // find no room are dropped and the player is told "物品栏已满".
  void AddItemByID(int itemId, int count, int index);
  void AddBagItem(const ItemData_SO& item, int index);
  // For rewards that must not be lost: true when a bag slot is free, else tells the player
  // "物品栏已满" and the caller leaves the reward claimable.
  bool HasRoomOrTell() const;
  void RemoveBagItemById(int id, int index);
  // One coloured line of an item's effects for tooltips.
  std::string GetPorp(const BagConfigData& config, bool checkTurn) const;
  // Uses or puts on the item in bag slot index, then sends FreshBagList (nothing for an empty slot).
  void UseItem(int index);

  static bool IsEmpty(const ItemData_SO& slot) { return slot.itemId == 0; }

  // One-off effects of an item row, added or taken back; per-turn rows act only at the settlement.
  void ApplyOneOffEffects(int itemId, bool reduce) const;

  // ---- The bag views' shared state: the selection frame and the drag in progress. ----
  struct DragData {
    engine::Ref<BagItemHolder> originalHolder;
    engine::Ref<engine::GameObject> originalParent;
  };
  engine::Ref<engine::GameObject> currentSelect;  // made from "Prefab/GoBagSelect" on demand
  DragData currentDrag;

  // Marks the slot with the frame (behind its item) and tells the open bag screens.
  void UpdateSelectItem(BagItemUI* itemUI, BagItemHolder* holder);
  // Whether a screen point lies on a slot of the container; a screen without that container
  // (null) has no slot there.
  bool CheckInBagUI(engine::Vec3 point, const BagContainer* container) const;
  bool CheckInEquipUI(engine::Vec3 point, const BagContainer* container) const;

 private:
  GameManager& game_;  // the item table
  engine::Bus& bus_;   // tells the bag screen to refresh
};

}  // namespace Veltric
