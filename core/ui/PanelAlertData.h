#pragma once

#include <functional>
#include <string>

namespace Veltric {

// Open data of the dialog PanelAlert.
struct PanelAlertData {
  std::string str;
  bool isSure = false;  // true: confirm and cancel; false: the single OK button
  std::function<void()> actionOk;
  std::function<void()> actionCancel;
};

}  // namespace Veltric
