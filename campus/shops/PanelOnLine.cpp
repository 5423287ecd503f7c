/*
 * Builds one cart row per online good and sells the whole cart in one go. A row whose count
 * changes sends EventCacalTotalPrice, on which the panel sums the rows' prices again. The purchase
 * checks that total and the unit count against coins and bag room, saves the payment, and then
 * adds the goods and empties the cart.
 */
#include "campus/shops/PanelOnLine.h"

#include <cstdint>

#include "campus/bag/BagManager.h"
#include "campus/daily/DayTaskManager.h"
#include "core/rules/Saturating.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/DayTaskType.h"
#include "core/state/EventsStory.h"
#include "core/state/GameEnums.h"
#include "engine/app/App.h"
#include "engine/scene/Scene.h"
#include "engine/text/Numbers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Veltric {

void PanelOnLine::OnInit() {
  Bind<engine::Button>("BtnClose")->onClick.AddListener([this] {
    ToolsUtil::PlayClickSound();
    Close();
  });
  Bind<engine::Button>("BtnClear")->onClick.AddListener([this] {
    ToolsUtil::PlayClickSound();
    ClearAll();
  });
  Bind<engine::Button>("BtnSure")->onClick.AddListener([this] { OnClickSure(); });
  Bind<engine::Button>("BtnAddCoin")->onClick.AddListener([] { ToolsUtil::PlayClickSound(); });
  engine::GameObject* ItemBg = BindObject("ItemBg");
  // The template stays hidden; its copies are switched on after they are filled.
  ItemBg->SetActive(false);
  ToolsUtil::SetScaleByScreen(BindObject("bg"));
  Bind<engine::Text>("TxtTitle")->SetText("网购");
  TxtCoin = Bind<engine::Text>("TxtCoin");
  TxtCoin->SetText("0");
  engine::GameObject* TransContent = BindObject("TransContent");
  for (const BagConfigData& good : ToolsUtil::GetItemDataByType(static_cast<int>(ShopType::OnLine))) {
    engine::GameObject* row = gameObject()->scene().Instantiate(*ItemBg, TransContent);
    row->SetName("OnLineItem" + std::to_string(allOnLineItem.size()));
    // Held by pointer, so a row keeps its address while the vector grows; its button listeners
    // depend on that.
    auto& item = allOnLineItem.emplace_back(std::make_unique<OnLineItem>(row));
    item->Init(good);
    row->SetActive(true);
  }
  engine::App::Current().bus().Register(this, &PanelOnLine::OnEventCacalTotalPrice);
}

void PanelOnLine::OnClose() { engine::App::Current().bus().Unregister(this, &PanelOnLine::OnEventCacalTotalPrice); }

void PanelOnLine::OnEventCacalTotalPrice(const EventCacalTotalPrice&) {
  // Summed in 64 bits because a single line can already be as large as an int allows; the clamp
  // comes only at the end.
  std::int64_t total = 0;
  for (const auto& item : allOnLineItem) total += item->prices();
  totalPrice_ = ClampToInt(total);
  TxtCoin->SetText(engine::text::FormatInt(totalPrice_));
}

// Sets the total by hand, since UpdateCount does not ask for a new sum.
void PanelOnLine::ClearAll() {
  totalPrice_ = 0;
  TxtCoin->SetText("0");
  for (const auto& item : allOnLineItem) item->UpdateCount(0);
}

void PanelOnLine::OnClickSure() {
  ToolsUtil::PlayClickSound();
  RoleInfo role = ToolsUtil::LoadRole();
  if (role.Coins < totalPrice_) return ToolsUtil::ShowLowTip("金额不足", 2);
  // Counts units, not kinds: three of one good and two of another make 5, which needs at least 6
  // free places.
  std::int64_t units = 0;
  for (const auto& item : allOnLineItem) units += item->Count();
  // One free slot more than the units, as the shop has always asked.
  if (units >= BagManager::Instance().GetLeafBagCount()) return ToolsUtil::ShowLowTip("物品已满", 2);
  role.Coins = SaturatingAdd(role.Coins, -std::int64_t{totalPrice_});
  DayTaskManager::Instance().CheckTaskPro(DayTaskType::CostCoins, totalPrice_);
  // The payment is saved before the goods are added, because role also holds the bag list as
  // loaded and must not be written over the new one. If the save fails, no goods are given and the
  // cart stays filled.
  if (!ToolsUtil::SaveRole(role)) return;
  for (const auto& item : allOnLineItem) BagManager::Instance().AddItemByID(item->itemId(), item->Count(), -1);
  ClearAll();
  engine::App::Current().bus().Send(EventRoleInfoChange{});
  ToolsUtil::ShowLowTip("购买成功", 1);
}

}  // namespace Veltric
