#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "campus/shops/OnLineItem.h"
#include "core/state/EventsCampus.h"
#include "core/ui/PanelConf.h"
#include "engine/ui/Panel.h"

namespace engine {
class Text;
}

namespace Veltric {

// The online shop: every online good in any number through a cart, bought at once into the
// bag. Nothing of it is saved; the cart is lost when the panel closes.
class PanelOnLine : public engine::Panel {
 public:
  static constexpr std::string_view kLayout = PanelConf::PanelOnLine;

  int totalPrice() const { return totalPrice_; }

 protected:
  void OnInit() override;
  void OnClose() override;

 private:
  std::vector<std::unique_ptr<OnLineItem>> allOnLineItem;
  int totalPrice_ = 0;
  engine::Text* TxtCoin = nullptr;

  void OnEventCacalTotalPrice(const EventCacalTotalPrice&);
  void ClearAll();
  void OnClickSure();
};

}  // namespace Veltric
