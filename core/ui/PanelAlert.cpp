/*
 * Fills the dialog from its open data and shows either the single button or the confirm and cancel
 * pair. A tap goes through Answer, which closes the dialog before running the chosen action, and
 * OnClose informs PopupQueue.
 */
#include "core/ui/PanelAlert.h"

#include "core/ui/PopupQueue.h"
#include "core/rules/ToolsUtil.h"

namespace Veltric {

void PanelAlert::OnInit() {
  const auto* given = std::any_cast<PanelAlertData>(&openData());
  // Open data that is missing or of another type gives an empty message with the single button.
  data_ = given ? *given : PanelAlertData{};
  TxtTip = Bind<engine::Text>("TxtTip");
  BtnSure = Bind<engine::Button>("BtnSure");
  BtnConfirm = Bind<engine::Button>("BtnConfirm");
  BtnCancel = Bind<engine::Button>("BtnCancel");

  TxtTip->SetText(data_.str);
  BtnSure->gameObject()->SetActive(!data_.isSure);
  BtnConfirm->gameObject()->SetActive(data_.isSure);
  BtnCancel->gameObject()->SetActive(data_.isSure);
  BtnSure->onClick.AddListener([this] { Answer(true); });
  BtnConfirm->onClick.AddListener([this] { Answer(true); });
  BtnCancel->onClick.AddListener([this] { Answer(false); });
}

void PanelAlert::Answer(bool ok) {
  if (!isOpen()) return;  // a second tap in the frame it closed
  // Copied before Close, because ClearUIComponents resets data_ when the panel is destroyed.
  std::function<void()> action = ok ? data_.actionOk : data_.actionCancel;
  Close();
  ToolsUtil::PlayClickSound();
  if (action) action();
}

void PanelAlert::OnClose() { PopupQueue::Get().AlertClosed(); }

void PanelAlert::ClearUIComponents() {
  TxtTip = nullptr;
  BtnSure = BtnConfirm = BtnCancel = nullptr;
  data_ = {};
}

}  // namespace Veltric
