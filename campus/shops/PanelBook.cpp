/*
 * Supplies what sets the bookstore apart from the shared one-item shop: its settings, its stock
 * and its own selection event. A chosen book goes out on the bus and comes back through
 * OnEventBookSelect to the base's OnSelect.
 */
#include "campus/shops/PanelBook.h"

#include "campus/map/CampusReturn.h"
#include "campus/shops/ShopStock.h"
#include "core/state/DayTaskType.h"
#include "core/state/FileSaveConstKey.h"
#include "core/state/UIEventID.h"
#include "engine/app/App.h"

namespace Veltric {

const OneItemShopConfig PanelBook::kConfig{
    ShopStock::kBookSlots, FileSaveConstKey::save_keyBookHaveDone, UIEventID::BookBuySucess, "书籍是人类进步的阶梯。",
    "书山有路勤为径。", "TxtBookName", "书店", DayTaskType::BuyBook, 28};

std::vector<std::optional<BagConfigData>> PanelBook::Stock(bool) {
  const std::vector<BagConfigData> stock = ShopStock::BookStock();
  // Wraps each book as a filled slot; the base pads a shorter list with empty ones.
  return {stock.begin(), stock.end()};
}

void PanelBook::SendSelect(const BagConfigData& good, int slot) {
  // The pointer is only lent for the event; a listener must copy what it keeps.
  engine::App::Current().bus().Send(EventBookSelect{&good, slot});
}
void PanelBook::RegisterSelect() { engine::App::Current().bus().Register(this, &PanelBook::OnEventBookSelect); }
void PanelBook::UnregisterSelect() { engine::App::Current().bus().Unregister(this, &PanelBook::OnEventBookSelect); }
void PanelBook::OnEventBookSelect(const EventBookSelect& e) {
  if (e.configData) OnSelect(*e.configData, e.selectIndex);
}
void PanelBook::Leave() { CampusReturn::ToMapOrTurn(); }

}  // namespace Veltric
