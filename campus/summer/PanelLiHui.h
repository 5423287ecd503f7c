#pragma once

#include <string_view>

#include "core/ui/PanelConf.h"
#include "engine/ui/Panel.h"

namespace Veltric {

struct PanelLiHuiData {};

// A performance meeting of the bank internship: four colleagues' fixed figures against the
// player's sales of the turn; the player's points are saved for the meeting as it opens.
class PanelLiHui : public engine::Panel {
 public:
  static constexpr std::string_view kLayout = PanelConf::PanelLiHui;

 protected:
  void OnInit() override;

 private:
  void SetText(const std::string& widget, const std::string& text);
  void OnClickSure();
};

}  // namespace Veltric
