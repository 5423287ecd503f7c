#pragma once

#include <string>

#include "engine/ui/Panel.h"

namespace Veltric {

// A summer activity's status sheet: read-only, it slides in from the left when it opens and out
// again before it closes. The members fill their own figures.
class SummerSheet : public engine::Panel {
 public:
  static constexpr float kStartX = -600.0f;
  static constexpr float kSlideIn = 360.0f;
  static constexpr float kSlideOut = -900.0f;
  static constexpr float kSlideTime = 0.5f;

  bool closing() const { return closing_; }

 protected:
  void OnInit() final;
  virtual void Fill() = 0;

  void SetText(const std::string& widget, const std::string& text);
  void SetFill(const std::string& widget, float amount);

 private:
  void OnClickClose();

  engine::GameObject* bg = nullptr;
  bool closing_ = false;
};

}  // namespace Veltric
