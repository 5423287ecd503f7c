#pragma once

#include <string_view>

#include "core/tables/PeopleRecords.h"
#include "core/ui/PanelConf.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Veltric {

struct PanelUserInfoData {
  const NpcData* npc = nullptr;
};

// A character's profile card: head, name, birthday, blood type, height, sign, the player's own
// university and college, the introduction and the favourite gift.
class PanelUserInfo : public engine::Panel {
 public:
  static constexpr std::string_view kLayout = PanelConf::PanelUserInfo;

  // ConstValue::BloodStr[index], or empty text (with a log line) for an index it lacks.
  static std::string BloodText(int index);

 protected:
  void OnInit() override;
};

}  // namespace Veltric
