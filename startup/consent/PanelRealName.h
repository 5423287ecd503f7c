#pragma once

#include <string_view>

#include "engine/ui/InputField.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Selectable.h"

namespace Veltric {

struct PanelRealNameData {};

// The identity-card form. No road of the game opens it; its answer reaches the boot object.
class PanelRealName : public engine::Panel {
 public:
  static constexpr std::string_view kLayout = "Resources/UIPrefab/PanelRealName";

 protected:
  void OnInit() override;

 private:
  engine::InputField* InputName = nullptr;
  engine::InputField* InputIDCard = nullptr;
  engine::Button* BtnSure = nullptr;

  void OnClickSure();
};

}  // namespace Veltric
