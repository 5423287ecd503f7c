/*
 * Fills in the supermarket's side of the shared one-item shop: goods for ten slots taken from
 * three saved shelves, a select message of its own, and a refresh offered for a video. A selection
 * goes out on the bus through SendSelect and comes back through OnEventMarkSelect to the shared
 * OnSelect, so it only lands while the handler is registered. A refresh runs from OnClickFresh
 * through the video offer to OnPlayVideoCallBack, which rebuilds the list with force set.
 */
#include "campus/shops/PanelSchoolMart.h"

#include "campus/daily/DayTaskManager.h"
#include "campus/map/CampusReturn.h"
#include "campus/shops/ShopStock.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/DayTaskType.h"
#include "core/state/EventsStory.h"
#include "core/state/FileSaveConstKey.h"
#include "core/state/UIEventID.h"
#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "startup/ads/PanelSmallVideo.h"

namespace Veltric {

// The ten slots have to match the sum of ShopStock::kShelfSizes, 4 + 3 + 3, because Stock places
// goods by shelf offset. The sold key is the one MartShelves empties when it redraws, so the two
// must stay the same.
const OneItemShopConfig PanelSchoolMart::kConfig{
    10, FileSaveConstKey::save_keyMarkHaveDone, UIEventID::MarkSucess, "看看有什么想要的。", "谢谢惠顾！", "TxtCakeName",
    "超市", 0, 27};

std::vector<std::optional<BagConfigData>> PanelSchoolMart::Stock(bool force) {
  // Shelf k fills its own range of slots: 0 to 3, 4 to 6, 7 to 9.
  std::vector<std::optional<BagConfigData>> slots(kConfig.slots);
  int first = 0;
  const auto shelves = ShopStock::MartShelves(force);
  for (int shelf = 0; shelf < 3; ++shelf) {
    const int size = ShopStock::kShelfSizes[shelf];
    for (int k = 0; k < size && k < static_cast<int>(shelves[shelf].size()); ++k) slots[first + k] = shelves[shelf][k];
    // Moves on by the shelf's full size even when the shelf came back short, so later shelves keep
    // their places: with an empty first shelf, slots 0 to 3 stay without a good and the second
    // shelf still starts at 4.
    first += size;
  }
  return slots;
}

void PanelSchoolMart::OnOpened() {
  Bind<engine::Button>("BtnRefresh")->onClick.AddListener([this] { OnClickFresh(); });
  Bind<engine::Text>("TxtFreshTime")->SetText(ShopStock::RestockText());
}

void PanelSchoolMart::SendSelect(const BagConfigData& good, int slot) {
  // The event carries the address of the caller's good, which therefore has to live until the
  // message is handled.
  engine::App::Current().bus().Send(EventMarkSelect{&good, slot});
}
void PanelSchoolMart::RegisterSelect() {
  engine::App::Current().bus().Register(this, &PanelSchoolMart::OnEventMarkSelect);
}
void PanelSchoolMart::UnregisterSelect() {
  engine::App::Current().bus().Unregister(this, &PanelSchoolMart::OnEventMarkSelect);
}
void PanelSchoolMart::OnEventMarkSelect(const EventMarkSelect& e) {
  if (e.configData) OnSelect(*e.configData, e.selectIndex);
}

void PanelSchoolMart::OnClickFresh() {
  ToolsUtil::PlayClickSound();
  // The callback runs some time after this click, so it checks the reference and isOpen() first; a
  // supermarket closed in the meantime is neither redrawn nor counted for the daily task.
  engine::Ref<PanelSchoolMart> self(this);
  PanelSmallVideoData offer{kVideoOffer, [self] {
                              if (self && self->isOpen()) self->OnPlayVideoCallBack();
                            },
                            kVideoReason};
  if (auto opened = engine::App::Current().Service<engine::PanelManager>().Open<PanelSmallVideo>(offer, engine::PanelManager::kCommon);
      !opened)
    engine::Log::Error("supermarket video offer: ", opened.error());
}

void PanelSchoolMart::OnPlayVideoCallBack() {
  DayTaskManager::Instance().CheckTaskPro(DayTaskType::PlayVideo, 1);
  InitUIMessage(true);
}

void PanelSchoolMart::Leave() {
  engine::App::Current().bus().Send(EventBgChange{"", 1, false});
  CampusReturn::ToTurn();
}

}  // namespace Veltric
