#pragma once

#include <string>

namespace Veltric {

// Open data of the skip confirmation.
struct PanelTaoKeData {
  std::string str;       // "真的要" + the skip row's type + "?"
  int CurrentCouse = 0;  // lesson of the day being skipped, 1 to 3
};

}  // namespace Veltric
