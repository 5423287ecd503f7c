/*
 * Slides a status sheet in, and out again before closing it. OnInit has the derived class fill its
 * figures before the slide starts, and OnClickClose leaves the actual Close to the end of the
 * outward slide.
 */
#include "campus/summer/SummerSheet.h"

#include "core/rules/ToolsUtil.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Veltric {

void SummerSheet::OnInit() {
  Bind<engine::Button>("BtnClose")->onClick.AddListener([this] { OnClickClose(); });
  bg = BindObject("bg");
  Fill();
  const engine::Vec3 at = bg->transform().localPosition();
  bg->transform().SetLocalPosition({kStartX, at.y, 0});
  // Only x moves, from -600 to -240; the layout's own y is kept.
  engine::TweenManager::Get().MoveLocalX(bg, kStartX + kSlideIn, kSlideTime);
}

void SummerSheet::SetText(const std::string& widget, const std::string& text) {
  Bind<engine::Text>(widget)->SetText(text);
}

void SummerSheet::SetFill(const std::string& widget, float amount) { Bind<engine::Image>(widget)->fillAmount = amount; }

void SummerSheet::OnClickClose() {
  // One slide-out closes the sheet; taps during it change nothing.
  if (closing_ || !isOpen()) return;
  closing_ = true;
  ToolsUtil::PlayClickSound();
  auto& tweens = engine::TweenManager::Get();
  // A close during the slide-in would otherwise leave two tweens moving the same x.
  tweens.Kill(bg);
  tweens.MoveLocalX(bg, bg->transform().localPosition().x + kSlideOut, kSlideTime)->OnComplete([this] {
    if (isOpen()) Close();
  });
}

}  // namespace Veltric
