/*
 * Runs the toast through a fixed chain: OnInit starts the slide, SlideEnded starts the typing, and
 * the end of the typing sets isCanClick_, which lets CloseTap close the panel. OnClose then runs
 * the caller's callback and reports to PopupQueue. Both layouts are filled and moved alike, and
 * data_.type decides which one is visible.
 */
#include "core/ui/PanelToast.h"

#include "core/ui/PopupQueue.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/UIEventID.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/PanelManager.h"

namespace Veltric {

namespace {

engine::PanelManager& Panels() { return engine::App::Current().Service<engine::PanelManager>(); }

void TypeInto(engine::Text* label, const std::string& text, std::function<void()> done) {
  // The label can be destroyed while the tween runs, so each step goes through a Ref and skips a
  // dead label.
  engine::Ref<engine::Text> ref(label);
  auto tween = engine::TweenManager::Get().TweenText(
      label->gameObject(), text, [ref](const std::string& shown) { if (ref) ref->SetText(shown); }, PanelToast::kTypeTime);
  tween->SetUpdate(true);
  if (done) tween->OnComplete(std::move(done));
}

void Bounce(engine::Button* button) {
  engine::TweenManager::Get()
      .MoveLocalY(button->gameObject(), 20, 0.5f)
      ->SetLoops(-1, engine::LoopType::Yoyo)
      .SetUpdate(true);
}

}  // namespace

void PanelToast::OnInit() {
  const auto* given = std::any_cast<PanelToastData>(&openData());
  data_ = given ? *given : PanelToastData{};
  mask = Bind<engine::Button>("mask");
  bg = BindObject("bg");
  TxtTip = Bind<engine::Text>("TxtTip");
  BtnContinue = Bind<engine::Button>("BtnContinue");
  bg2 = BindObject("bg2");
  TxtTip2 = Bind<engine::Text>("TxtTip2");
  BtnContinue2 = Bind<engine::Button>("BtnContinue2");

  TxtTip->SetText("");
  TxtTip2->SetText("");
  for (engine::GameObject* layout : {bg, bg2}) {
    layout->SetActive(false);
    layout->transform().SetLocalPosition({kStartX, 0, 0});
  }
  for (engine::Button* b : {mask, BtnContinue, BtnContinue2}) b->onClick.AddListener([this] { CloseTap(); });
  // A type other than 1 or 2, such as the default 0, leaves both layouts hidden.
  bg->SetActive(data_.type == 1);
  bg2->SetActive(data_.type == 2);

  auto& tweens = engine::TweenManager::Get();
  // Only this tween carries the callback, so SlideEnded runs once for the pair.
  tweens.MoveLocalX(bg, 0, kSlideTime)->SetUpdate(true).OnComplete([this] { SlideEnded(); });
  tweens.MoveLocalX(bg2, 0, kSlideTime)->SetUpdate(true);
  Panels().SendUIMessage(UIEventID::HideTalkAll);
}

void PanelToast::SlideEnded() {
  TypeInto(TxtTip, data_.str, [this] { isCanClick_ = true; });
  TypeInto(TxtTip2, data_.str, {});
  Bounce(BtnContinue);
  Bounce(BtnContinue2);
}

void PanelToast::CloseTap() {
  if (!isCanClick_) return;
  // Cleared before Close, so a second tap on mask or either button does nothing more.
  isCanClick_ = false;
  ToolsUtil::PlayClickSound();
  Close();
  Panels().SendUIMessage(UIEventID::ShowTalkAllAndClick);
}

void PanelToast::OnClose() {
  // Moved to a local so that it stays alive while it runs, even if data_ is cleared, and cannot
  // run twice.
  std::function<void()> callBack = std::move(data_.callBack);
  data_.callBack = nullptr;
  if (callBack) callBack();
  PopupQueue::Get().ToastClosed();
}

void PanelToast::ClearUIComponents() {
  mask = BtnContinue = BtnContinue2 = nullptr;
  bg = bg2 = nullptr;
  TxtTip = TxtTip2 = nullptr;
  data_ = {};
}

}  // namespace Veltric
