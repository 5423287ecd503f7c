/*
 * Turns the buttons and keys of the hand-in dialog into a single EventFinalTestOver, whose flags
 * tell the listener whether the test was handed in or the exam skipped. The handlers begin with an
 * isOpen check, so a second click or key press after closing has no effect. Going back sends
 * nothing.
 */
#include "academics/finalexam/PanelJiaoJuan.h"

#include "core/rules/ToolsUtil.h"
#include "core/state/EventsAcademics.h"
#include "core/state/UIEventID.h"
#include "engine/app/App.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/Selectable.h"

namespace Veltric {

void PanelJiaoJuan::OnInit() {
  Bind<engine::Button>("BtnConfirm")->onClick.AddListener([this] { OnConfirm(); });
  Bind<engine::Button>("BtnSkip")->onClick.AddListener([this] { OnSkip(); });
  Bind<engine::Button>("BtnCancel")->onClick.AddListener([this] { OnCancel(); });
  keyListener_ = engine::App::Current().Service<engine::EventSystem>().AddKeyListener(this, [this](engine::Key k) {
    if (k == engine::Key::Escape) OnCancel();
    else if (k == engine::Key::Enter) OnConfirm();
  });
}

// The key callback captures this panel, so it must be removed before the panel goes away.
void PanelJiaoJuan::OnClose() { engine::App::Current().Service<engine::EventSystem>().RemoveKeyListener(keyListener_); }

void PanelJiaoJuan::OnConfirm() {
  if (!isOpen()) return;
  engine::App::Current().bus().Send(EventFinalTestOver{.overTest = true});
  Close();
  ToolsUtil::PlayClickSound();
}

void PanelJiaoJuan::OnSkip() {
  if (!isOpen()) return;
  ToolsUtil::PlayClickSound();
  // The confirm callback captures nothing because this dialog closes right after opening it and
  // may be gone when the player answers. The pause screen is told to close before the skip is
  // announced.
  ToolsUtil::ShowConfirm("是否跳过考试", true, [] {
    engine::App::Current().Service<engine::PanelManager>().SendUIMessage(UIEventID::CloseGamePause);
    engine::App::Current().bus().Send(EventFinalTestOver{.bSkip = true});
  });
  Close();
}

void PanelJiaoJuan::OnCancel() {
  if (!isOpen()) return;
  ToolsUtil::PlayClickSound();
  Close();
}

}  // namespace Veltric
