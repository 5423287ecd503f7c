#include "academics/thesis/ThesisAlert.h"

#include "core/rules/ToolsUtil.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Veltric {

void ThesisAlert::Show(const ThesisAlertData& data) {
  data_ = data;
  Bind<engine::Text>("TxtTaoKe")->SetText(data_.str);
  Bind<engine::Button>("BtnSure")->onClick.AddListener([this] { Answer(true); });
  Bind<engine::Button>("BtnAgainMiss")->onClick.AddListener([this] { Answer(false); });
}

void ThesisAlert::Answer(bool ok) {
  if (!isOpen()) return;
  ToolsUtil::PlayClickSound();
  // The action may open another dialog of this class: close first, keeping the action.
  std::function<void()> action = ok ? data_.actionOk : data_.actionCancel;
  Close();
  if (action) action();
}

}  // namespace Veltric
