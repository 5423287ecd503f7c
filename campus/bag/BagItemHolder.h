#pragma once

#include "campus/bag/BagItemType.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventSystem.h"

namespace Veltric {

class BagItemUI;

// One slot of a bag or equipment container: its kind (BAG for a bag slot, the worn kind for an
// equipment slot) and the item view below it. A tap on a filled bag slot selects it.
class BagItemHolder : public engine::Component, public engine::IPointerClickHandler {
 public:
  BagItemType itemType = BagItemType::BAG;

  BagItemUI* itemUI() const;
  bool IsEquipment() const;
  // Redraws the view from the saved role.
  void UpdateItem();
  // Uses the item this slot shows (bag slots only).
  void UseItem();

  void OnPointerClick(engine::PointerEventData& e) override;

  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<BagItemHolder>(*this); }
};

}  // namespace Veltric
