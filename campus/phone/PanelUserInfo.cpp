/*
 * Fills the profile card once, on opening, from the character in the open data; the university and
 * college come from the shared player role and so read the same for every character.
 */
#include "campus/phone/PanelUserInfo.h"

#include "core/rules/ToolsUtil.h"
#include "core/state/ConstValue.h"
#include "engine/base/Log.h"

namespace Veltric {

// Tests both ends of the range, so a negative index from the table is caught as well.
std::string PanelUserInfo::BloodText(int index) {
  if (index >= 0 && index < static_cast<int>(ConstValue::BloodStr.size())) return ConstValue::BloodStr[index];
  engine::Log::Error("phone: blood type ", index, " is not one of the known types; shown empty");
  return "";
}

void PanelUserInfo::OnInit() {
  const auto* given = std::any_cast<PanelUserInfoData>(&openData());
  const NpcData* npc = given ? given->npc : nullptr;
  // Wired before the check for a character, so that an empty card can still be closed.
  Bind<engine::Button>("BtnClose")->onClick.AddListener([this] {
    if (!isOpen()) return;
    ToolsUtil::PlayClickSound();
    Close();
  });
  if (!npc) {
    engine::Log::Error("phone: the profile card opened without a character; it shows empty");
    return;
  }
  // The picture number comes from the name row, not from the character id: pic 7 asks for sprite
  // c_7.
  if (const NameListData* names = ToolsUtil::GetNameByCharacterId(npc->ID))
    ToolsUtil::SetSprite(Bind<engine::Image>("SprHead"), ConstValue::HeadIcon, "c_" + std::to_string(names->pic));
  else
    engine::Log::Error("phone: character ", npc->ID, " has no name row; no head is shown");
  const RoleInfo& role = *ToolsUtil::SharedRole();
  const std::pair<const char*, std::string> fields[] = {
      {"TxtName", npc->name},
      {"TxtBir", npc->birthday},
      {"TxtBlood", BloodText(npc->bloodType)},
      {"TxtShenG", npc->tall},
      {"TxtXingz", npc->Constellation},
      {"TxtXuex", role.UniversityName + "大学"},
      {"TxtZuanye", role.XueYuan},
      {"TxtInfo", npc->info},
      {"TxtAiH", npc->preferItem},
  };
  for (const auto& [widget, text] : fields) Bind<engine::Text>(widget)->SetText(text);
}

}  // namespace Veltric
