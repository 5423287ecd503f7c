/*
 * Shows one line spoken by the saved date character and ends on the first tap. The open data picks
 * the line and the ending: a date that begins runs the caller's action and closes at once, while a
 * missed one shows a toast first and lowers the affection in the toast's callback.
 */
#include "turnloop/date/PanelTalkChat.h"

#include "core/rules/ToolsUtil.h"
#include "core/state/ConstValue.h"
#include "core/state/FileSaveConstKey.h"
#include "engine/base/Log.h"
#include "engine/text/Format.h"

namespace Veltric {

using K = FileSaveConstKey;

const GiftData* PanelTalkChat::AgreedDate() {
  if (!ToolsUtil::IsExist(K::save_keyYueHuiNpcId)) {
    engine::Log::Error("date: a date is agreed but no character is saved for it; treated as not agreed");
    return nullptr;
  }
  const int id = ToolsUtil::LoadData<int>(K::save_keyYueHuiNpcId);
  const GiftData* gift = ToolsUtil::GetGiftDataById(id);
  if (!gift) engine::Log::Error("date: character ", id, " has no gift-and-date row; treated as not agreed");
  return gift;
}

void PanelTalkChat::OnInit() {
  const auto* given = std::any_cast<PanelTalkChatData>(&openData());
  data_ = given ? *given : PanelTalkChatData{};
  Bind<engine::Button>("BtnContinue")->onClick.AddListener([this] { OnClickContinue(); });
  Bind<engine::Button>("Bg")->onClick.AddListener([this] { OnClickContinue(); });

  // The fallback 0 lets the panel open without a saved character; a null row then gives an empty
  // name and an empty line.
  npcId = ToolsUtil::LoadDataOr<int>(K::save_keyYueHuiNpcId, 0);
  gift = ToolsUtil::GetGiftDataById(npcId);
  auto* left = Bind<engine::Text>("TxtLeftName");
  Bind<engine::Text>("TxtRightName")->SetText("");
  left->SetText(gift ? gift->name : "");
  auto* body = Bind<engine::Image>("SprLeftRole");
  body->SetSprite(ToolsUtil::SetSprite(ConstValue::RoleImageAtlas, engine::text::Format("c_{0}", npcId)));
  Bind<engine::Image>("SprLeftFace")
      ->SetSprite(ToolsUtil::SetSprite(ConstValue::RoleImageFaceAtlas, engine::text::Format("c_{0}_{1}", npcId, 0)));
  body->gameObject()->SetActive(true);
  const RoleInfo& role = *ToolsUtil::SharedRole();
  const std::string line = gift ? (data_.enterMap ? gift->comingForDate : gift->missDate) : "";
  Bind<engine::Text>("CurrText")->SetText(engine::text::Format(line, role.FirstName + role.LastName));
}

void PanelTalkChat::OnClickContinue() {
  if (!isOpen() || continued_) return;
  continued_ = true;  // one tap ends the scene; a second one while the toast shows does nothing
  ToolsUtil::PlayClickSound();
  if (data_.enterMap) {
    // The action runs before Close, the same order as in the toast callback below.
    if (data_.action) data_.action();
    Close();
    return;
  }
  // The panel may be gone when the toast ends, so npc and action are copied and alive is tested
  // before isOpen touches the panel. The affection change and the action still run in that case.
  engine::Ref<engine::Component> alive(this);
  const int npc = npcId;
  const auto action = data_.action;
  ToolsUtil::ShowLowTip(engine::text::Format("<color=#333333>{0}</color>对你的好感度下降了！", gift ? gift->name : ""), 1,
                        [this, alive, npc, action] {
                          // The affection key is the character id plus 1000: character 5 changes
                          // entry 1005.
                          ToolsUtil::CheckHaoGanDu(npc + 1000, -10);
                          if (action) action();
                          if (alive && isOpen()) Close();
                        });
}

}  // namespace Veltric
