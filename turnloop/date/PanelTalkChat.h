#pragma once

#include <string_view>

#include "core/tables/PeopleRecords.h"
#include "core/ui/PanelConf.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "turnloop/date/PanelTalkChatData.h"

namespace Veltric {

// The one-line scene of a date agreed on the phone: the character arrives as the player goes
// out, or complains of a missed date (affection -10) as the turn ends.
class PanelTalkChat : public engine::Panel {
 public:
  static constexpr std::string_view kLayout = PanelConf::PanelTalkChat;

  // The character of the agreed date and its row, or null (with a log line) when the date
  // cannot be shown: then it counts as not agreed.
  static const GiftData* AgreedDate();

  void OnClickContinue();

 protected:
  void OnInit() override;

 private:
  PanelTalkChatData data_;
  int npcId = 0;
  const GiftData* gift = nullptr;
  bool continued_ = false;
};

}  // namespace Veltric
