/*
 * Fits the shared one-item shop to cakes through its settings, stock and selection event. The
 * event type is the cake shop's own, so a choice made here does not reach the bookstore's handler.
 */
#include "campus/shops/PanelCake.h"

#include "campus/map/CampusReturn.h"
#include "campus/shops/ShopStock.h"
#include "core/state/DayTaskType.h"
#include "core/state/FileSaveConstKey.h"
#include "core/state/UIEventID.h"
#include "engine/app/App.h"

namespace Veltric {

const OneItemShopConfig PanelCake::kConfig{
    ShopStock::kCakeSlots, FileSaveConstKey::save_keyCakeHaveDone, UIEventID::CakeBuySucess, "看看有什么想要的。",
    "谢谢惠顾！", "TxtCakeName", "蛋糕店", DayTaskType::BuyCake, 25};

// Ignores the flag, and a cake already sold stays in the list: the base marks it from the sold
// list by slot number.
std::vector<std::optional<BagConfigData>> PanelCake::Stock(bool) {
  const std::vector<BagConfigData> stock = ShopStock::CakeStock();
  return {stock.begin(), stock.end()};
}

void PanelCake::SendSelect(const BagConfigData& good, int slot) {
  engine::App::Current().bus().Send(EventCakeSelect{&good, slot});
}
void PanelCake::RegisterSelect() { engine::App::Current().bus().Register(this, &PanelCake::OnEventCakeSelect); }
void PanelCake::UnregisterSelect() { engine::App::Current().bus().Unregister(this, &PanelCake::OnEventCakeSelect); }
void PanelCake::OnEventCakeSelect(const EventCakeSelect& e) {
  // An event without a good is dropped, as OnSelect needs a real row to show.
  if (e.configData) OnSelect(*e.configData, e.selectIndex);
}
void PanelCake::Leave() { CampusReturn::ToMapOrTurn(); }

}  // namespace Veltric
