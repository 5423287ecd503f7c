/*
 * The base class calls into this one through the overridden hooks. What is added here is the path
 * from a refresh click to the video offer and on to a forced redraw.
 */
#pragma once

#include <string_view>

#include "campus/shops/PanelOneItemShop.h"
#include "core/state/EventsCampus.h"
#include "core/ui/PanelConf.h"

namespace Veltric {

// The campus supermarket: three shelves drawn at each restock, refreshed for a video.
class PanelSchoolMart : public PanelOneItemShop {
 public:
  static constexpr std::string_view kLayout = PanelConf::PanelSchoolMart;
  static const OneItemShopConfig kConfig;

 protected:
  // The reference is to a static object, so callers may keep it for as long as the program runs.
  const OneItemShopConfig& Config() const override { return kConfig; }
  std::vector<std::optional<BagConfigData>> Stock(bool force) override;
  void SendSelect(const BagConfigData& good, int slot) override;
  void RegisterSelect() override;
  void UnregisterSelect() override;
  void Leave() override;
  void OnOpened() override;

 private:
  static constexpr const char* kVideoOffer = "<color=#333333>观看一段视频</color><color=#ff3f3f>刷新列表</color>";
  static constexpr const char* kVideoReason = "超市刷新";

  void OnEventMarkSelect(const EventMarkSelect& e);
  void OnClickFresh();
  void OnPlayVideoCallBack();
};

}  // namespace Veltric
