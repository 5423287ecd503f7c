#pragma once

#include <array>

#include "campus/summer/SettlementPlan.h"
#include "engine/ui/Panel.h"

namespace Veltric {

// A summer activity's settlement: four goals against the activity's record, a grade, a title, and
// the rewards with the study attributes before and after. Confirm grants; a rewarded video grants
// with the bookworm points doubled. It grants once, however the two are pressed.
class SummerSettlement : public engine::Panel {
 public:
  bool granted() const { return granted_; }
  const SettlementPlan& plan() const { return plan_; }
  // Each study attribute's amount after illness scaling.
  int attributeAmount() const { return attribute_; }

 protected:
  void OnInit() final;
  // The member's plan, read from its saved records.
  virtual SettlementPlan Evaluate() = 0;
  virtual int DoneEventId() const = 0;
  virtual const char* VideoReason() const = 0;
  // Runs after the grant is saved, before the panel closes.
  virtual void OnGranted() {}
  // Hands control back to the story once the panel has closed.
  virtual void HandBack() {}

 private:
  void Show();
  void ShowItem();
  void OnClickSure();
  void OnClickVideo();
  void Grant();

  SettlementPlan plan_;
  int shuchong_ = 0;
  int attribute_ = 0;
  bool granted_ = false;
};

}  // namespace Veltric
