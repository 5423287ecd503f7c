#pragma once

#include <string_view>

#include "campus/summer/SummerSettlement.h"
#include "core/ui/PanelConf.h"

namespace Veltric {

struct PanelDaGongCalData {};

// The restaurant job's result. It runs the restaurant's last business round once per result (a
// kill before the grant does not run it again), and resumes or closes the dialogue it hid.
class PanelDaGongCal : public SummerSettlement {
 public:
  static constexpr std::string_view kLayout = PanelConf::PanelDaGongCal;
  static constexpr int kDoneEvent = 33004;
  static constexpr int kSecretEvent = 31014;  // its dialogue goes on after the result

 protected:
  SettlementPlan Evaluate() override;
  int DoneEventId() const override { return kDoneEvent; }
  const char* VideoReason() const override { return "火锅店结算书虫双倍"; }
  void OnGranted() override;
  void HandBack() override;
};

}  // namespace Veltric
