/*
 * Runs a shop that sells one piece per slot; derived shops supply the settings, the stock, the
 * selection event and the way out. Opening binds the rows and then fills them from the stock and
 * the saved sold list. A click on a good travels through the derived shop's event back to
 * OnSelect, which shows its details. Buying marks the slot sold on screen and in the save, and a
 * UI message changes the keeper's words.
 */
#include "campus/shops/PanelOneItemShop.h"

#include <algorithm>

#include "campus/bag/BagManager.h"
#include "campus/daily/DayTaskManager.h"
#include "core/rules/Saturating.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/DayTaskType.h"
#include "core/state/EventsStory.h"
#include "campus/shops/ShopStock.h"
#include "engine/app/App.h"
#include "engine/text/Numbers.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Veltric {

void PanelOneItemShop::OnInit() {
  const OneItemShopConfig& config = Config();
  Bind<engine::Button>("BtnClose")->onClick.AddListener([this] { OnClickClose(); });
  Bind<engine::Button>("mask")->onClick.AddListener([this] { OnClickToDefautle(); });
  ListenUIMessage(config.boughtMessage);
  TxtChat = Bind<engine::Text>("TxtChat");
  TxtPrice = Bind<engine::Text>("Info/TxtPrice");
  TxtAttr = Bind<engine::Text>("Info/TxtAttr");
  TxtName = Bind<engine::Text>("Info/TxtName");
  for (engine::Text* text : {TxtPrice, TxtAttr, TxtName}) text->SetText("");
  for (int slot = 0; slot < config.slots; ++slot) {
    ShopItem& row = cakeItemLits.emplace_back(BindObject("ItemList/Item" + std::to_string(slot)));
    row.SetShown(false);
    // Captures the slot number rather than the row, because a reference into the vector could
    // dangle once it grows.
    row.BtnItem()->onClick.AddListener([this, slot] { OnClickSelect(slot); });
    row.BtnBuy()->onClick.AddListener([this, slot] { OnClickBuy(slot); });
  }
  // Has to precede InitUIMessage, which selects slot 0 through this event.
  RegisterSelect();
  InitUIMessage(false);
  OnOpened();
  engine::App::Current().bus().Send(EventChangeMusicAnBg{config.defRow});
}

void PanelOneItemShop::OnClose() { UnregisterSelect(); }

void PanelOneItemShop::InitUIMessage(bool force) {
  const OneItemShopConfig& config = Config();
  stock_ = Stock(force);
  // Gives exactly one entry per slot: three goods in a shop of five leave slots 3 and 4 empty, and
  // those rows stay hidden.
  stock_.resize(config.slots);
  TxtChat->SetText(config.greeting);
  const std::vector<int> sold = ShopStock::SoldList(config.soldKey);
  HideAllItem();
  for (int slot = 0; slot < config.slots; ++slot) {
    if (!stock_[slot]) continue;
    ShopItem& row = cakeItemLits[slot];
    row.Init(*stock_[slot], slot);
    // Set before the selection below, as OnClickSelect passes over a sold row. With slot 0 sold,
    // the details stay blank on opening.
    row.UpdateHaveDone(std::ranges::find(sold, slot) != sold.end());
    row.SetShown(true);
    if (slot == 0) OnClickSelect(0);
  }
  Bind<engine::Text>("TxtTime1")->SetText("早上08:00-----12:00");
  Bind<engine::Text>("TxtTime2")->SetText("下午13:00-----20:00");
  Bind<engine::Text>(config.nameWidget)->SetText(config.name);
}

void PanelOneItemShop::HideAllItem() {
  for (ShopItem& row : cakeItemLits) row.SetShown(false);
}

void PanelOneItemShop::OnClickSelect(int slot) {
  const ShopItem& row = cakeItemLits[slot];
  if (row.isHaveDone() || !row.configData()) return;
  ToolsUtil::PlayClickSound();
  SendSelect(*row.configData(), row.Index());
}

// Reached through the bus; it moves the mark to the one chosen row and clears it on the rest.
void PanelOneItemShop::OnSelect(const BagConfigData& good, int selectIndex) {
  for (int slot = 0; slot < static_cast<int>(cakeItemLits.size()); ++slot)
    cakeItemLits[slot].UpdateSelectStat(slot == selectIndex);
  TxtPrice->SetText("价格:" + engine::text::FormatInt(good.values));
  TxtAttr->SetText(BagManager::Instance().GetPorp(good, true));
  TxtName->SetText(good.name);
}

void PanelOneItemShop::OnClickBuy(int slot) {
  ToolsUtil::PlayClickSound();
  ShopItem& row = cakeItemLits[slot];
  if (!row.configData() || row.isHaveDone()) return;
  // A copy, so the steps after the payment do not depend on what the row holds by then.
  const BagConfigData good = *row.configData();
  RoleInfo role = ToolsUtil::LoadRole();
  if (role.Coins < good.values) return ToolsUtil::ShowLowTip(kTooFewCoins, 2);
  if (BagManager::Instance().GetLeafBagCount() < 1) return ToolsUtil::ShowLowTip(kBagFull, 2);
  role.Coins = SaturatingAdd(role.Coins, -std::int64_t{good.values});
  // Nothing is handed over or marked sold unless the payment was saved.
  if (!ToolsUtil::SaveRole(role)) return;
  DayTaskManager::Instance().CheckTaskPro(DayTaskType::CostCoins, good.values);

  const OneItemShopConfig& config = Config();
  // From here a second click on the row ends at the check above.
  row.UpdateHaveDone(true);
  engine::App::Current().Service<engine::PanelManager>().SendUIMessage(config.boughtMessage);
  // Keeps the slot sold when the shop is opened again, since InitUIMessage reads this list.
  ShopStock::MarkSold(config.soldKey, slot);
  BagManager::Instance().AddItemByID(good.ID, 1, -1);
  // A quest of 0 means that buying here counts towards no task beyond the coins spent.
  if (config.quest != 0) DayTaskManager::Instance().CheckTaskPro(config.quest, 1);
  engine::App::Current().bus().Send(EventRoleInfoChange{});
}

void PanelOneItemShop::OnUIMessage(int id) {
  if (id != Config().boughtMessage) return;
  TxtChat->SetText(Config().thanks);
  // Stays set, so from the first purchase on a click on the mask brings the greeting back; before
  // that the greeting is still showing.
  isTwoChat = true;
}

void PanelOneItemShop::OnClickToDefautle() {
  ToolsUtil::PlayClickSound();
  if (isTwoChat) TxtChat->SetText(Config().greeting);
}

void PanelOneItemShop::OnClickClose() {
  // Stops a second click from running Leave twice.
  if (!isOpen()) return;
  ToolsUtil::PlayClickSound();
  Close();
  Leave();
}

}  // namespace Veltric
