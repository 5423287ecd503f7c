/*
 * Steps a page index on each tap, hands it to the animator and draws the frame the animator then
 * reports.
 */
#include "startup/comic/PanelManHua.h"

#include "core/rules/ToolsUtil.h"
#include "startup/boot/ScreenRoutes.h"

namespace Veltric {

void PanelManHua::OnInit() {
  manhua = BindObject("manhua");
  bg = Bind<engine::Button>("bg");
  animator_ = Bind<engine::Animator>("manhua");
  picture_ = Bind<engine::Image>("manhua");
  bg->onClick.AddListener([this] { Advance(); });
  index_ = 0;
  animator_->SetInteger(aniName, index_);
  ShowFrame();
}

void PanelManHua::Advance() {
  if (!isOpen()) return;
  ToolsUtil::PlayClickSound();
  ++index_;
  animator_->SetInteger(aniName, index_);
  // The index has already risen here: taps one to three give 1, 2 and 3 and draw a frame, while
  // the fourth gives 4, equal to kPages, and leaves.
  if (index_ >= kPages) {
    Close();
    ScreenRoutes::Get().OpenRoleCreate();
    return;
  }
  ShowFrame();
}

void PanelManHua::ShowFrame() {
  std::string frame = animator_->CurrentFrame();
  if (!frame.empty()) ToolsUtil::SetSprite(picture_, kAtlas, frame);
}

}  // namespace Veltric
