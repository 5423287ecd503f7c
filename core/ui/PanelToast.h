#pragma once

#include <string_view>

#include "core/ui/PanelConf.h"
#include "core/ui/PanelToastData.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Veltric {

// The toast: slides in from the left, types its text out, then closes on a tap. It hides the
// dialogue player while it shows and makes it advance when tapped away. It runs on unscaled
// time, so it works while a paused mini-game holds the time scale at 0.
class PanelToast : public engine::Panel {
 public:
  static constexpr std::string_view kLayout = PanelConf::PanelToast;
  static constexpr float kStartX = -1500;
  static constexpr float kSlideTime = 0.5f;
  static constexpr float kTypeTime = 0.5f;

  bool isCanClick() const { return isCanClick_; }
  const PanelToastData& data() const { return data_; }

 protected:
  void OnInit() override;
  void OnClose() override;
  void OnBeforeDestroy() override { ClearUIComponents(); }

 private:
  PanelToastData data_;
  engine::Button* mask = nullptr;
  engine::GameObject* bg = nullptr;
  engine::Text* TxtTip = nullptr;
  engine::Button* BtnContinue = nullptr;
  engine::GameObject* bg2 = nullptr;
  engine::Text* TxtTip2 = nullptr;
  engine::Button* BtnContinue2 = nullptr;
  bool isCanClick_ = false;

  void SlideEnded();
  void CloseTap();
  void ClearUIComponents();
};

}  // namespace Veltric
