#pragma once

#include <vector>

namespace Veltric {

// Open data of the award list: item ids in display order (already granted by the caller).
struct PanelGetAwardData {
  std::vector<int> itemList;
};

}  // namespace Veltric
