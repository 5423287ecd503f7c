#pragma once

#include <functional>
#include <string>

namespace Veltric {

// Open data of the toast PanelToast.
struct PanelToastData {
  std::string str;
  int type = 0;  // 1: first layout; 2: second layout
  std::function<void()> callBack;  // run when the toast closes
};

}  // namespace Veltric
