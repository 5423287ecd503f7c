#pragma once

namespace Veltric {

// Kind of an item and of a slot view. Shirt, Pant and WEAPON are worn in equipment slot
// kind - 2; Hat has no equipment slot.
enum class BagItemType : int {
  Importance = 0,
  Use = 1,
  Shirt = 2,
  Pant = 3,
  WEAPON = 4,
  Hat = 5,
  BAG = 6,
};

}  // namespace Veltric
