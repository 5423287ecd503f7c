#pragma once

#include <string_view>

#include "core/ui/PanelConf.h"
#include "core/ui/PanelAlertData.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Veltric {

// The message and confirm dialog: one OK button, or confirm and cancel. The button's action runs
// after the dialog has closed; closing it any other way runs none.
class PanelAlert : public engine::Panel {
 public:
  static constexpr std::string_view kLayout = PanelConf::PanelAlert;
  const PanelAlertData& data() const { return data_; }

 protected:
  void OnInit() override;
  void OnClose() override;
  void OnBeforeDestroy() override { ClearUIComponents(); }

 private:
  PanelAlertData data_;
  engine::Text* TxtTip = nullptr;
  engine::Button* BtnSure = nullptr;
  engine::Button* BtnConfirm = nullptr;
  engine::Button* BtnCancel = nullptr;

  void Answer(bool ok);
  void ClearUIComponents();
};

}  // namespace Veltric
