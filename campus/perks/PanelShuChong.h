#pragma once

#include <string_view>
#include <vector>

#include "core/state/EventsCampus.h"
#include "core/tables/TraitRecords.h"
#include "core/ui/PanelConf.h"
#include "engine/ui/Panel.h"

namespace Veltric {

class ShuChongItem;

// The bookworm perks of the device: points buy perk levels, refunded at full price, and a
// rewarded video a day adds points. Points and levels are saved at every change, each change
// applied to the stored points so that no other writer of them is overwritten.
class PanelShuChong : public engine::Panel {
 public:
  static constexpr std::string_view kLayout = PanelConf::PanelShuChong;
  static constexpr const char* kNotEnough = "书虫不足";
  static constexpr const char* kVideoOffer = "<color=#333333>观看一段视频</color><color=#ff3f3f>获取书虫+{0}</color>";
  static constexpr const char* kVideoReason = "登陆获得书虫";
  static constexpr int kFirstVideo = 200, kVideoStep = 150, kMaxVideo = 2000;

  int currentSCVal = 0;
  int videoShuChong = kFirstVideo;
  const std::vector<ShuChongItem*>& allItem() const { return allItem_; }

  void InitUIMessage();
  void OnEventShuChongChange(const EventShuChongChange& e);
  void OnCliCkVideo();
  void VideoCallBack();
  void ShowVideoStatue();
  // The level row of the first saved entry of a perk kind, or null.
  static const ShuChongData* GetSaveConfigData(int type);

 protected:
  void OnInit() override;
  void OnClose() override;

 private:
  std::vector<ShuChongItem*> allItem_;

  int StoredPoints() const;
  void SavePoints(int points);
  void SaveConfig() const;
  void ShowCount();
};

}  // namespace Veltric
