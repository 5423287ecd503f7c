/*
 * Wires the notice's close button to play the click sound and close the panel.
 */
#include "startup/consent/PanelTiP.h"

#include "core/rules/ToolsUtil.h"

namespace Veltric {

void PanelTiP::OnInit() {
  BtnClose = Bind<engine::Button>("BtnClose");
  BtnClose->onClick.AddListener([this] {
    ToolsUtil::PlayClickSound();
    Close();
  });
}

}  // namespace Veltric
