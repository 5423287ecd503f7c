#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Veltric {

class BagItemHolder;

// A container of slot holders: the BagItemHolder objects below it, in layout order, so that a
// holder's position is its slot index (the equipment container: Shirt, Pant, WEAPON).
class BagContainer : public engine::Component {
 public:
  std::vector<BagItemHolder*> itemHolders() const;

  // Numbers every holder's view by its position and redraws it.
  void RefreshUI();
  // Selects the first holder that shows an item; nothing when all are empty.
  void SetFirstSelect();

  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<BagContainer>(*this); }
};

}  // namespace Veltric
