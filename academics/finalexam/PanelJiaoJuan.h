#pragma once

#include <string_view>

#include "core/ui/PanelConf.h"
#include "engine/ui/Panel.h"

namespace Veltric {

struct PanelJiaoJuanData {};

// The hand-in dialog of the final exam: hand in the running test now, skip the rest of the
// exam (after a confirm), or go back. Escape goes back.
class PanelJiaoJuan : public engine::Panel {
 public:
  static constexpr std::string_view kLayout = PanelConf::PanelJiaoJuan;

 protected:
  void OnInit() override;
  void OnClose() override;

 private:
  int keyListener_ = 0;

  void OnConfirm();
  void OnSkip();
  void OnCancel();
};

}  // namespace Veltric
