#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/state/EventsStory.h"
#include "core/ui/PanelConf.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "turnloop/ending/PanelTuJianData.h"
#include "turnloop/ending/TuJianItem.h"

namespace Veltric {

// The endings gallery: every career and life ending as a card, the unlocked count with its bar,
// and the intro of the selected ending.
class PanelTuJian : public engine::Panel {
 public:
  static constexpr std::string_view kLayout = PanelConf::PanelTuJian;

  // Unlocked count over all endings, clamped to 0..1 (stale ids, no endings at all).
  static float FillOf(int unlocked, int total);
  // "\n" written as two characters in a table cell becomes a line break.
  static std::string IntroText(const std::string& intro);

  std::vector<TuJianItem*> tuJianItemList;
  TuJianItem* currentSel = nullptr;

  void OnClickClose();

 protected:
  void OnInit() override;
  void OnClose() override;

 private:
  engine::Text* TxtEndDetail = nullptr;

  void InitUIMessage();
  void OnEventTuJianSel(const EventTuJianSel& e);
};

}  // namespace Veltric
