/*
 * Holds the rules for one meal order, apart from any panel. The caller asks CanOrder first, then
 * Record, then hands the event id that Record returns to Play; Record itself checks nothing. State
 * lives outside the class, in the game tables, the current dish id and the saved turn flag and
 * role.
 */
#include "campus/food/FoodOrder.h"

#include <algorithm>

#include "campus/daily/DayTaskManager.h"
#include "core/rules/Saturating.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/DayTaskType.h"
#include "core/state/EventsStory.h"
#include "core/state/FileSaveConstKey.h"
#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/random/Random.h"
#include "turnloop/story/MonoGloalEventHandle.h"

namespace Veltric {

namespace {

using K = FileSaveConstKey;

bool Has(const std::vector<int>& list, int id) { return std::ranges::find(list, id) != list.end(); }

// An event counts only if both its id and its trigger point match; the first such row is used.
const EventCommonData* DeliveryRow(int eventId) {
  for (const EventCommonData& e : GameManager::Instance().event_D_Data)
    if (e.triggerPoint == FoodOrder::kDeliveryPoint && e.eventID == eventId) return &e;
  return nullptr;
}

}  // namespace

const FoodDetailData* FoodOrder::getDetailById(int id) {
  for (const FoodDetailData& dish : GameManager::Instance().foodDetailData)
    if (dish.ID == id) return &dish;
  return nullptr;
}

// A talentRequirement of 0 asks for no talent. The pointers lead into the game table, so they hold
// only as long as that table is left unchanged.
std::vector<const FoodListData*> FoodOrder::OpenRestaurants() {
  const RoleInfo role = ToolsUtil::LoadRole();
  std::vector<const FoodListData*> open;
  for (const FoodListData& store : GameManager::Instance().foodListData)
    if (store.turn <= role.CurrentTurn && (store.talentRequirement == 0 || Has(role.TeZiList, store.talentRequirement)))
      open.push_back(&store);
  return open;
}

bool FoodOrder::CanOrder(int dishId) {
  if (ToolsUtil::LoadDataOr<int>(K::save_keyTurnHaveFood, 0) == 1) {
    engine::Log::Error("take-away: a meal was already ordered this turn; dish ", dishId, " refused");
    return false;
  }
  if (!getDetailById(dishId)) {
    engine::Log::Error("take-away: dish ", dishId, " has no row; nothing ordered");
    return false;
  }
  // Both events must exist, because Record draws which of them plays only after the price may have
  // been paid.
  for (int eventId : {kDelivered, kSpilt})
    if (!DeliveryRow(eventId)) {
      engine::Log::Error("take-away: delivery event ", eventId, " has no row at point 12; nothing ordered");
      return false;
    }
  return true;
}

int FoodOrder::Record(const FoodDetailData& dish) {
  GameManager::Instance().CurrentFoodId = dish.ID;
  int eventId = kDelivered;
  if (Has(ToolsUtil::LoadRole().TeZiList, 71)) {
    // Talent 71 allows two draws. A first draw of 0 to 10 spills the meal with no money back; only
    // when it misses is a second made, where 0 to 5 spills the meal and refunds the price. Without
    // the talent the meal is always delivered.
    if (engine::Random::Range(0, 100) < 11) {
      eventId = kSpilt;
    } else if (engine::Random::Range(0, 100) <= 5) {
      // The courier's apology pays the price back, also for a meal a video paid.
      RoleInfo role = ToolsUtil::LoadRole();
      // The saturating sum keeps a refund on a very large balance from overflowing.
      role.Coins = SaturatingAdd(role.Coins, dish.price);
      DayTaskManager::Instance().CheckTaskPro(DayTaskType::GetCoins, dish.price);
      ToolsUtil::SaveRole(role);
      eventId = kSpilt;
    }
  }
  ToolsUtil::SaveData(K::save_keyTurnHaveFood, 1);
  // Sent after the role is saved, because listeners such as PanelFood load the coins afresh.
  engine::App::Current().bus().Send(EventRoleInfoChange{});
  return eventId;
}

// The order is already recorded by now, so a missing service or row costs the player the scene but
// leaves the turn's meal used.
void FoodOrder::Play(int eventId) {
  MonoGloalEventHandle* story = MonoGloalEventHandle::Instance();
  const EventCommonData* row = DeliveryRow(eventId);
  if (!story || !row) {
    engine::Log::Error("take-away: no story service to play delivery event ", eventId);
    return;
  }
  const GameManager& gm = GameManager::Instance();
  story->OnCheckEventTalk({*row}, gm.event_D_Config, gm.event_D_Data, ToolsUtil::LoadRole().GameTypeStaues, 0);
}

}  // namespace Veltric
