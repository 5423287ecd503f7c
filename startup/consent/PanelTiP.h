#pragma once

#include <string_view>

#include "engine/ui/Panel.h"
#include "engine/ui/Selectable.h"

namespace Veltric {

struct PanelTiPData {};

// The age-rating notice; everything but its close button is in the layout.
class PanelTiP : public engine::Panel {
 public:
  static constexpr std::string_view kLayout = "Resources/UIPrefab/PanelTiP";

 protected:
  void OnInit() override;

 private:
  engine::Button* BtnClose = nullptr;
};

}  // namespace Veltric
