#pragma once

#include <string_view>

#include "academics/selfstudy/PanelSelftOverData.h"
#include "core/state/RoleInfo.h"
#include "core/ui/PanelConf.h"
#include "engine/ui/Panel.h"

namespace Veltric {

// The self-study result: the run's points with the status and talent bonuses become course
// progress, applied and saved as it opens; Done closes the game, records the turn's self-study
// and hands back to the hub.
class PanelSelftOver : public engine::Panel {
 public:
  static constexpr std::string_view kLayout = PanelConf::PanelSelftOver;
  static constexpr float kLingGuangFactor = 1.3f;
  static constexpr int kTalent = 24;
  static constexpr int kCap = 1000;

  // ceil(score × 1.3 while inspired × (1 + talent 24 / 100) when owned), each product in 32 bits.
  static int Gain(float score, bool lingGuang, const RoleInfo& role);
  // The self-study's done event of a turn, 0 on other turns.
  static int DoneEventOfTurn(int turn);

 protected:
  void OnInit() override;

 private:
  PanelSelftOverData data_;

  void Apply();
  void OnClickDone();
};

}  // namespace Veltric
