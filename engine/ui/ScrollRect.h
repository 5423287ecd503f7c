#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Signal.h"

namespace engine {

// Moves its content inside the viewport by drag and wheel, clamped to the content's edges.
// normalizedPosition: (0, 0) shows the content's bottom-left, (1, 1) its top-right.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler, public IScrollHandler {
 public:
  Ref<GameObject> content;
  Ref<GameObject> viewport;  // null: this object
  bool horizontal = true, vertical = true;
  float scrollSensitivity = 30;  // canvas pixels per wheel step
  Signal<Vec2> onValueChanged;

  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 p);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }
  void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }

  void OnBeginDrag(PointerEventData&) override {}
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData&) override {}
  void OnScroll(PointerEventData& e) override;

  std::unique_ptr<Component> Clone() const override;
  void RemapReferences(const CloneMap& map) override;

 private:
  GameObject* View() const;
  // Content bounds in the viewport's local space, and the viewport's own rect.
  bool Bounds(Rect& contentRect, Rect& viewRect) const;
  void MoveBy(Vec2 delta);
};

}  // namespace engine
