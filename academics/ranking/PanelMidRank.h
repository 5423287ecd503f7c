#pragma once

#include <string_view>

#include "core/ui/PanelConf.h"
#include "engine/ui/Panel.h"

namespace Veltric {

struct PanelMidRankData {};

// The mid-term ranking: scores of the three current courses and overall, saved as soon as it
// opens; the change since the last ranking; bars of the player against three classmates.
class PanelMidRank : public engine::Panel {
 public:
  static constexpr std::string_view kLayout = PanelConf::PanelMidRank;
  static constexpr int kScoreSetting = 13;

  static int DoneEventOfTurn(int turn);

 protected:
  void OnInit() override;

 private:
  void ShowBars();
  void OnClickSure();
};

}  // namespace Veltric
