#pragma once

#include <string_view>

#include "campus/summer/SummerSettlement.h"
#include "core/ui/PanelConf.h"

namespace Veltric {

struct PanelShiXiCalData {};

// The bank internship's result, graded by the four meetings' scores.
class PanelShiXiCal : public SummerSettlement {
 public:
  static constexpr std::string_view kLayout = PanelConf::PanelShiXiCal;
  static constexpr int kDoneEvent = 33019;

 protected:
  SettlementPlan Evaluate() override;
  int DoneEventId() const override { return kDoneEvent; }
  const char* VideoReason() const override { return "暑假3结算书虫双倍"; }
  void HandBack() override;
};

}  // namespace Veltric
