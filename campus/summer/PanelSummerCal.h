#pragma once

#include <string_view>

#include "campus/summer/SummerSettlement.h"
#include "core/ui/PanelConf.h"

namespace Veltric {

struct PanelSummerCalData {};

// The survival trip's result. However it closes, the hub then moves the calendar past the trip.
class PanelSummerCal : public SummerSettlement {
 public:
  static constexpr std::string_view kLayout = PanelConf::PanelSummerCal;
  // Shared with the trip's failure event, which this result also counts as an escape.
  static constexpr int kDoneEvent = 31039;

 protected:
  SettlementPlan Evaluate() override;
  int DoneEventId() const override { return kDoneEvent; }
  const char* VideoReason() const override { return "暑假2结算书虫双倍"; }
  void OnClose() override;
};

}  // namespace Veltric
