#pragma once

#include <string_view>

#include "core/ui/PanelConf.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Veltric {

struct PanelSettingData {};

// The settings dialog: music and sound-effect volumes, changed and stored while the sliders
// move; a gift code redeemed with the game server; the version.
class PanelSetting : public engine::Panel {
 public:
  static constexpr std::string_view kLayout = PanelConf::PanelSetting;
  static constexpr const char* kEmptyCode = "兑换码不能为空";

  void OnClickAward();

 protected:
  void OnInit() override;

 private:
  engine::Button* BtnClose = nullptr;
  engine::Slider* SliderMusic = nullptr;
  engine::Slider* SliderEffct = nullptr;
  engine::InputField* InputFieldCode = nullptr;
  engine::Button* BtnAward = nullptr;
  engine::Text* TxtVersion = nullptr;
};

}  // namespace Veltric
