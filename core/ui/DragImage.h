/*
 * Declares a draggable image whose handlers share one offset: a press sets it, a drag applies it,
 * and a release or the end of the drag clears it.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/EventSystem.h"

namespace Veltric {

// An image the player drags, kept within ±PosMaxX (its start x + 900) and ±PosMaxY.
class DragImage : public engine::Component,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
 public:
  // Overwritten by Start: a start at local x 100 gives 1000, so x then stays within -1000 to 1000.
  float PosMaxX = 0;
  float PosMaxY = 0;

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData&) override { offset = {0, 0}; }
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData&) override { offset = {0, 0}; }

  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<DragImage>(*this); }

 protected:
  void Start() override;

 private:
  engine::Ref<engine::GameObject> canvas;
  engine::Vec2 offset;
};

}  // namespace Veltric
