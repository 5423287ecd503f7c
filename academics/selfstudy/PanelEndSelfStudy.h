#pragma once

#include <string_view>

#include "core/ui/PanelConf.h"
#include "engine/ui/Panel.h"

namespace Veltric {

// Open data of the hand-in dialog; it carries nothing.
struct PanelEndSelfStudyData {};

// The self-study's hand-in dialog: hand in with the points so far, skip the game with a video,
// or go back to it. The game does not pause for it.
class PanelEndSelfStudy : public engine::Panel {
 public:
  static constexpr std::string_view kLayout = PanelConf::PanelEndSelfStudy;
  static constexpr const char* kSkipOffer = "<color=#333333>是否看一段视频跳过自习</color>";
  static constexpr const char* kSkipReason = "视频跳过自习";

 protected:
  void OnInit() override;

 private:
  void OnClickCancel();
  void OnClickConfirm();
  void OnClickSkip();
  void OnSkipReward();
};

}  // namespace Veltric
