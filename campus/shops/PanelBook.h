/*
 * Declares the bookstore as a set of overrides; the base class runs the opening, selecting and
 * buying and calls these for the parts that differ.
 */
#pragma once

#include <string_view>

#include "campus/shops/PanelOneItemShop.h"
#include "core/state/EventsCampus.h"
#include "core/ui/PanelConf.h"

namespace Veltric {

// The bookstore in town: five books drawn at each restock.
class PanelBook : public PanelOneItemShop {
 public:
  static constexpr std::string_view kLayout = PanelConf::PanelBook;
  static const OneItemShopConfig kConfig;

 protected:
  const OneItemShopConfig& Config() const override { return kConfig; }
  // The force flag has no effect here: the stock is whatever ShopStock currently gives.
  std::vector<std::optional<BagConfigData>> Stock(bool force) override;
  void SendSelect(const BagConfigData& good, int slot) override;
  void RegisterSelect() override;
  void UnregisterSelect() override;
  void Leave() override;

 private:
  void OnEventBookSelect(const EventBookSelect& e);
};

}  // namespace Veltric
