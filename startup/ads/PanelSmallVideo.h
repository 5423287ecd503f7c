#pragma once

#include <string_view>

#include <string>

#include "engine/ui/Panel.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "startup/net/HttpManager.h"

namespace Veltric {

// Open data of the watch-video offer.
struct PanelSmallVideoData {
  std::string str;      // the offer line (rich text)
  BackFunc funcBack;    // the reward
  std::string strReson; // the reason label, also the ad position reported to the server
};

// The watch-video offer: watch asks for the video and closes; close or the mask grant nothing.
class PanelSmallVideo : public engine::Panel {
 public:
  static constexpr std::string_view kLayout = "Resources/UIPrefab/PanelSmallVideo";

 protected:
  void OnInit() override;

 private:
  PanelSmallVideoData data_;
  engine::Button* BtnMask = nullptr;
  engine::Text* TxtVideoDesc = nullptr;
  engine::Button* BtnCommonVideo = nullptr;
  engine::Button* BtnCloseVideo = nullptr;

  void OnClickWatch();
  void OnClickClose();
};

}  // namespace Veltric
