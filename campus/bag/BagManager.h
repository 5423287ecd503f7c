#pragma once

#include <string>

#include "campus/bag/ItemData_SO.h"
#include "core/tables/ItemRecords.h"
#include "engine/base/Service.h"

namespace engine {
class App;
class Bus;
}  // namespace engine

namespace Veltric {

class GameManager;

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
  void RemoveBagItemById(int id, int index);
  // One coloured line of an item's effects for tooltips.
  std::string GetPorp(const BagConfigData& config, bool checkTurn) const;
  // Uses or puts on the item in bag slot index, then sends FreshBagList (nothing for an empty slot).
  void UseItem(int index);

  static bool IsEmpty(const ItemData_SO& slot) { return slot.itemId == 0; }

 private:
  GameManager& game_;  // the item table
  engine::Bus& bus_;   // tells the bag screen to refresh

  // One-off effects of an item row; per-turn rows act only at the settlement.
  void ApplyOneOffEffects(int itemId, bool reduce) const;
};

}  // namespace Veltric
