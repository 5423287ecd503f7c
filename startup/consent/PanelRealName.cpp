/*
 * Trims the name and card number typed into the form, turns a blank one away with a toast and
 * passes the pair to HttpManager.
 */
#include "startup/consent/PanelRealName.h"

#include "core/rules/ToolsUtil.h"
#include "engine/text/Strings.h"
#include "startup/net/HttpManager.h"

namespace Veltric {

void PanelRealName::OnInit() {
  InputName = Bind<engine::InputField>("InputName");
  InputIDCard = Bind<engine::InputField>("InputIDCard");
  BtnSure = Bind<engine::Button>("BtnSure");
  BtnSure->onClick.AddListener([this] { OnClickSure(); });
}

void PanelRealName::OnClickSure() {
  ToolsUtil::PlayClickSound();
  std::string name = engine::text::Trim(InputName->text());
  std::string card = engine::text::Trim(InputIDCard->text());
  // Emptiness is tested after trimming, so a field of spaces is refused too; the name comes first,
  // so one toast shows at a time.
  if (name.empty()) return ToolsUtil::ShowLowTip("姓名不合法！", 2);
  if (card.empty()) return ToolsUtil::ShowLowTip("身份证号不合法！", 2);
  HttpManager::Instance().DoHttpRequestPostRealName(name, card);
}

}  // namespace Veltric
