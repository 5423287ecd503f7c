#pragma once

#include <string_view>

#include "academics/lessons/PanelTaoKeData.h"
#include "core/ui/PanelConf.h"
#include "engine/ui/Panel.h"

namespace Veltric {

// The skip confirmation over the lesson screen: skipping ends the day's lessons at once.
class PanelTaoKe : public engine::Panel {
 public:
  static constexpr std::string_view kLayout = PanelConf::PanelTaoKe;

 protected:
  void OnInit() override;

 private:
  PanelTaoKeData data_;

  void OnClickSkip();
  void OnClickBack();
};

}  // namespace Veltric
