#pragma once

#include "core/tables/ItemRecords.h"

namespace Veltric {

// Open data of the meal result: the dish that arrived.
struct PanelFoodEndData {
  FoodDetailData foodDetail;
};

}  // namespace Veltric
