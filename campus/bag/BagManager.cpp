/*
 * Carries out the bag's operations on the saved role and holds the selection frame and drag record
 * that the views share. An operation loads a RoleInfo copy, edits its slot lists and saves it, so
 * nothing is kept between calls. One-off item effects save the role on their own, which makes the
 * order of saving and applying them matter. After an item is used the bus tells the screens to
 * refresh, and a selection is announced the same way. Item rows come from the game's table and are
 * looked up by id.
 */
#include "campus/bag/BagManager.h"

#include <algorithm>

#include "campus/bag/BagContainer.h"
#include "campus/bag/BagItemHolder.h"
#include "campus/bag/BagItemUI.h"
#include "core/tables/CellNumbers.h"
#include "core/state/EventsCampus.h"
#include "core/state/GameManager.h"
#include "core/rules/ToolsUtil.h"
#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/EventSystem.h"

namespace Veltric {

namespace {

// Text templates for one effect id, where {0} takes the signed amount. GetPorp uses perTurn when
// the caller asks for it and the row's turnedOrImmediate is 1, otherwise once.
struct EffectPiece {
  int id;
  const char* once;
  const char* perTurn;
};

// Searched by id only, so its order does not shape the tooltip. An effect id without an entry here
// adds no text.
const EffectPiece kPieces[] = {
    {13, "<color=#9864f1>情感{0}</color>  ", "<color=#FFFFFF>每回合</color><color=#9864f1>情感{0}</color>  "},
    {14, "<color=#f2b166>表达{0}</color>  ", "<color=#FFFFFF>每回合</color><color=#f2b166>表达{0}</color>  "},
    {15, "<color=#5bd4e6>知识{0}</color>  ", "<color=#FFFFFF>每回合</color><color=#5bd4e6>知识{0}</color>  "},
    {16, "<color=#f56565>逻辑{0}</color>  ", "<color=#FFFFFF>每回合</color><color=#f56565>逻辑{0}</color>  "},
    {17, "<color=#78ee75>记忆{0}</color>  ", "<color=#FFFFFF>每回合</color><color=#78ee75>记忆{0}</color>  "},
    {12, "<color=#ca8e0d>名望{0}</color>  ", "<color=#FFFFFF>每回合</color><color=#ca8e0d>名望{0}</color>  "},
    {10, "<color=#545599>形象{0}</color>  ", "<color=#FFFFFF>每回合</color><color=#545599>形象{0}</color>  "},
    {11, "<color=#ad3c6c>情商{0}</color>  ", "<color=#FFFFFF>每回合</color><color=#ad3c6c>情商{0}</color>  "},
    {9, "<color=#ec2222>疲劳{0}</color>  ", "<color=#FFFFFF>每回合</color><color=#ec2222>疲劳{0}</color>  "},
    {7, "<color=#60D13D>动力{0}</color>  ", "<color=#FFFFFF>每回合</color><color=#60D13D>动力{0}</color>  "},
    {8, "<color=#ec2222>压力{0}</color>  ", "<color=#FFFFFF>每回合</color><color=#ec2222>压力{0}</color>  "},
    {6, "<color=#333333>金钱{0}</color>  ", "<color=#FFFFFF>每回合</color><color=#333333>金钱{0}</color>  "},
};

// First free slot at or after `from`, or -1.
int FreeSlot(const RoleInfo& role, size_t from = 0) {
  for (size_t i = from; i < role.BagDataList.size(); ++i)
    if (BagManager::IsEmpty(role.BagDataList[i])) return static_cast<int>(i);
  return -1;
}

}  // namespace

BagManager::BagManager(engine::App& app) : BagManager(app.Service<GameManager>(), app.bus()) {}

BagManager& BagManager::Instance() { return engine::App::Current().Service<BagManager>(); }

// Only an empty list is sized. A list that is short but not empty keeps its length here; BagMoves
// lengthens it when a move is saved.
void BagManager::Init() {
  RoleInfo role = ToolsUtil::LoadRole();
  if (role.BagDataList.empty()) role.BagDataList.resize(BagMaxCount);
  if (role.equpiList.empty()) role.equpiList.resize(EquipMaxCount);
  ToolsUtil::SaveRole(role);
}

// The result points into the item table, so it is good only while that table stays unchanged.
const BagConfigData* BagManager::GetItemConfigById(int id) const {
  for (const BagConfigData& row : game_.itemDataList)
    if (row.ID == id) return &row;
  return nullptr;
}

int BagManager::GetLeafBagCount() const {
  const RoleInfo role = ToolsUtil::LoadRole();
  return static_cast<int>(std::count_if(role.BagDataList.begin(), role.BagDataList.end(), IsEmpty));
}

// The free slots are counted once and then counted down, as AddBagItem loads and saves the role
// for each piece. With 2 slots free, count 3 and index -1, two pieces are stored, the third sets
// dropped, and the tip is shown once after the loop.
void BagManager::AddItemByID(int itemId, int count, int index) {
  int free = GetLeafBagCount();
  if (free < 1) {
    ToolsUtil::ShowLowTip(kBagFullTip, 1);
    return;
  }
  const BagConfigData* row = GetItemConfigById(itemId);
  // The loop below reads row for each piece, so a missing row must stop here; with count 0 or less
  // the loop never runs.
  if (!row && count > 0) {
    engine::Log::Error("AddItemByID: item ", itemId, " has no row in the item table; nothing added");
    return;
  }
  bool dropped = false;
  for (int i = 0; i < count; ++i) {
    if (index == -1 && free == 0) {
      dropped = true;
      break;
    }
    ItemData_SO piece;
    piece.itemId = itemId;
    piece.itemCount = 1;
    piece.itemName = row->name;
    piece.itemIcon = row->image;
    // A type outside 0 to 6 keeps the default Importance, which UseItem neither consumes nor
    // wears.
    if (row->type >= 0 && row->type <= 6) piece.itemType = static_cast<BagItemType>(row->type);
    AddBagItem(piece, index);
    if (index == -1) --free;
  }
  if (dropped) ToolsUtil::ShowLowTip(kBagFullTip, 1);
}

bool BagManager::HasRoomOrTell() const {
  if (GetLeafBagCount() >= 1) return true;
  ToolsUtil::ShowLowTip(kBagFullTip, 1);
  return false;
}

void BagManager::AddBagItem(const ItemData_SO& item, int index) {
  RoleInfo role = ToolsUtil::LoadRole();
  // In a full bag FreeSlot gives -1, so nothing is written and nothing is logged; a bad explicit
  // index is logged.
  const int slot = index == -1 ? FreeSlot(role) : index;
  if (slot >= 0 && slot < static_cast<int>(role.BagDataList.size())) {
    role.BagDataList[static_cast<size_t>(slot)] = item;
  } else if (index != -1) {
    engine::Log::Error("AddBagItem: bag slot ", index, " does not exist");
  }
  ToolsUtil::SaveRole(role);
}

void BagManager::RemoveBagItemById(int, int index) {
  RoleInfo role = ToolsUtil::LoadRole();
  if (index >= 0 && index < static_cast<int>(role.BagDataList.size())) {
    // A default entry has itemId 0 and so counts as empty. Overwriting instead of erasing keeps
    // the indices of the other slots.
    role.BagDataList[static_cast<size_t>(index)] = ItemData_SO{};
  } else {
    engine::Log::Error("RemoveBagItemById: bag slot ", index, " does not exist");
  }
  ToolsUtil::SaveRole(role);
}

// prop holds effect ids and effect the amounts, paired by position. prop "13", "9" with effect
// "5", "-2" gives 情感+5 followed by 疲劳-2, each in its own colour. A pair that does not parse is
// logged and skipped, and the rest still appear.
std::string BagManager::GetPorp(const BagConfigData& config, bool checkTurn) const {
  if (config.prop.empty() || config.prop.front().empty()) return {};
  const bool perTurn = checkTurn && config.turnedOrImmediate == 1;
  std::string text;
  for (size_t i = 0; i < config.prop.size(); ++i) {
    const std::optional<int> v = ParseCellInt(config.prop[i]);
    const std::optional<int> n = ParseCellInt(i < config.effect.size() ? config.effect[i] : std::string());
    if (!v || !n) {
      engine::Log::Error("item ", config.ID, ": effect pair ", i + 1, " is not a pair of whole numbers");
      continue;
    }
    std::string value = engine::text::FormatInt(*n);
    // Zero gets a plus too, while a negative number already carries its sign.
    if (*n >= 0) value.insert(value.begin(), '+');
    for (const EffectPiece& piece : kPieces)
      if (piece.id == *v) text += engine::text::Format(perTurn ? piece.perTurn : piece.once, value);
  }
  return text;
}

// The effects change the saved role, so a RoleInfo loaded before this call is out of date
// afterwards and must not be saved. An id without a row is passed over.
void BagManager::ApplyOneOffEffects(int itemId, bool reduce) const {
  const BagConfigData* row = GetItemConfigById(itemId);
  if (row && row->turnedOrImmediate == 0) ToolsUtil::CheckItemAddProp(*row, reduce);
}

void BagManager::UseItem(int index) {
  RoleInfo role = ToolsUtil::LoadRole();
  if (index < 0 || index >= static_cast<int>(role.BagDataList.size())) return;
  const size_t s = static_cast<size_t>(index);
  // A copy, because the bag slot is overwritten before the item is put on and its effects are
  // applied.
  const ItemData_SO item = role.BagDataList[s];
  if (IsEmpty(item)) return;
  const int kind = static_cast<int>(item.itemType);
  if (item.itemType == BagItemType::Use) {
    ApplyOneOffEffects(item.itemId, false);
    role = ToolsUtil::LoadRole();  // the effects saved their own changes
    role.BagDataList[s] = ItemData_SO{};
    ToolsUtil::SaveRole(role);
  } else if (kind >= static_cast<int>(BagItemType::Shirt) && kind <= static_cast<int>(BagItemType::WEAPON)) {
    // WEAPON is kind 4, so e is 4 - 2 = 2, the last equipment slot. The range test above leaves
    // Hat out, which would give 3.
    const size_t e = static_cast<size_t>(kind - static_cast<int>(BagItemType::Shirt));
    if (role.equpiList.size() < EquipMaxCount) role.equpiList.resize(EquipMaxCount);
    const ItemData_SO worn = role.equpiList[e];
    role.BagDataList[s] = IsEmpty(worn) ? ItemData_SO{} : worn;
    role.equpiList[e] = item;
    // Saved before the effects run, since saving this copy after them would overwrite their
    // changes.
    ToolsUtil::SaveRole(role);
    if (!IsEmpty(worn)) ApplyOneOffEffects(worn.itemId, true);
    ApplyOneOffEffects(item.itemId, false);
  }
  // Also reached by kinds that are neither used up nor worn, so the screens refresh even when
  // nothing changed.
  bus_.Send(FreshBagList{});
}

// A single frame serves all slots: it is made when the reference is empty and afterwards moved
// under the selected slot. Without a frame prefab the tip event is still sent.
void BagManager::UpdateSelectItem(BagItemUI* itemUI, BagItemHolder* holder) {
  if (!itemUI || !holder) return;
  engine::GameObject* slot = itemUI->gameObject()->parent();
  if (!currentSelect) {
    engine::GameObject* frame = ToolsUtil::LoadGameObject("GoBagSelect");
    if (frame) currentSelect = slot->scene().Instantiate(*frame, slot);
  }
  if (engine::GameObject* frame = currentSelect.get()) {
    frame->SetParent(slot, false);
    frame->transform().SetLocalPosition({0, 0, 0});
    frame->transform().localScale = {1, 1, 1};
    frame->SetActive(true);
    frame->SetAsFirstSibling();
  }
  const auto& item = itemUI->GetItem();
  bus_.Send(EventShowBagTip{.isShow = true, .Index = itemUI->Index, .itemId = item ? item->itemId : 0, .itemHolder = holder});
}

namespace {

// Slots that are not active in the hierarchy are passed over, so a hidden slot's rectangle cannot
// accept a point.
bool InAnyHolder(engine::Vec3 point, const BagContainer* container) {
  if (!container) return false;
  for (const BagItemHolder* holder : container->itemHolders())
    if (holder->gameObject()->activeInHierarchy() &&
        engine::EventSystem::RectangleContainsScreenPoint(*holder->gameObject(), {point.x, point.y}))
      return true;
  return false;
}

}  // namespace

bool BagManager::CheckInBagUI(engine::Vec3 point, const BagContainer* container) const { return InAnyHolder(point, container); }
bool BagManager::CheckInEquipUI(engine::Vec3 point, const BagContainer* container) const { return InAnyHolder(point, container); }

}  // namespace Veltric
