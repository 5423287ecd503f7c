#pragma once

#include <string_view>

#include "campus/shops/PanelOneItemShop.h"
#include "core/state/EventsCampus.h"
#include "core/ui/PanelConf.h"

namespace Veltric {

// The cake shop in town: always the same five cakes, sold out until every third turn.
class PanelCake : public PanelOneItemShop {
 public:
  static constexpr std::string_view kLayout = PanelConf::PanelCake;
  static const OneItemShopConfig kConfig;

 protected:
  const OneItemShopConfig& Config() const override { return kConfig; }
  std::vector<std::optional<BagConfigData>> Stock(bool force) override;
  void SendSelect(const BagConfigData& good, int slot) override;
  void RegisterSelect() override;
  void UnregisterSelect() override;
  void Leave() override;

 private:
  void OnEventCakeSelect(const EventCakeSelect& e);
};

}  // namespace Veltric
