#pragma once

#include <functional>
#include <string>

#include "engine/ui/Panel.h"

namespace Veltric {

// What a thesis confirm dialog shows and runs: OK and cancel each close it after their action.
struct ThesisAlertData {
  std::string str;
  std::function<void()> actionOk;
  std::function<void()> actionCancel;
};

// The two thesis confirm dialogs share their behaviour; each has its own layout.
class ThesisAlert : public engine::Panel {
 protected:
  void Show(const ThesisAlertData& data);

 private:
  ThesisAlertData data_;
  void Answer(bool ok);
};

}  // namespace Veltric
