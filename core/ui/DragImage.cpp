/*
 * Drags by a fixed offset: a press stores the gap between the image and the pointer, and each drag
 * event adds that gap to the new pointer position. Both need the canvas found in Start.
 */
#include "core/ui/DragImage.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Veltric {

void DragImage::Start() {
  PosMaxX = transform().localPosition().x + 900;
  canvas = gameObject()->scene().Find("UIRoot");
}

void DragImage::OnPointerDown(engine::PointerEventData& e) {
  engine::Vec2 local;
  if (canvas && engine::EventSystem::ScreenPointToLocalPointInRectangle(*canvas, e.position, local))
    offset = transform().anchoredPosition - local;
}

void DragImage::OnDrag(engine::PointerEventData& e) {
  engine::Vec2 local;
  if (!canvas || !engine::EventSystem::ScreenPointToLocalPointInRectangle(*canvas, e.position, local)) return;
  transform().anchoredPosition = offset + local;
  engine::Vec3 p = transform().localPosition();
  // Clamped on the local position, the same space PosMaxX was measured in.
  p.x = std::min(std::max(p.x, -PosMaxX), PosMaxX);
  p.y = std::min(std::max(p.y, -PosMaxY), PosMaxY);
  transform().SetLocalPosition(p);
}

}  // namespace Veltric
