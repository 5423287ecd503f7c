/*
 * Scrolls a content object behind a view by shifting its anchoredPosition. Drag and wheel input
 * are turned into a delta for MoveBy, while SetNormalizedPosition jumps to a given place. Both
 * measure through Bounds and then report the new position to onValueChanged.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace engine {

GameObject* ScrollRect::View() const { return viewport ? viewport.get() : gameObject(); }

// Gives both rects in the view's local space so they can be compared directly; false, with c and v
// not filled in, when there is no content.
bool ScrollRect::Bounds(Rect& c, Rect& v) const {
  GameObject* ct = content.get();
  if (!ct) return false;
  v = View()->transform().rect();
  Vec3 corners[4];
  ct->transform().GetWorldCorners(corners);
  Mat4 toView = View()->transform().worldToLocal();
  Vec2 lo = toView.MultiplyPoint(corners[0]).xy(), hi = toView.MultiplyPoint(corners[2]).xy();
  c = {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x), std::abs(hi.y - lo.y)};
  return true;
}

Vec2 ScrollRect::normalizedPosition() const {
  Rect c, v;
  if (!Bounds(c, v)) return {0, 0};
  auto axis = [](float cMin, float cSize, float vMin, float vSize) {
    float hidden = cSize - vSize;
    // Content from -50 to 250 in a view from 0 to 100 hides 200, so the position is 50 / 200 =
    // 0.25. Content that fits reports 0.
    return hidden <= 0 ? 0.0f : (vMin - cMin) / hidden;
  };
  return {axis(c.x, c.width, v.x, v.width), axis(c.y, c.height, v.y, v.height)};
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
  Rect c, v;
  if (!Bounds(c, v)) return;
  p = {std::clamp(p.x, 0.0f, 1.0f), std::clamp(p.y, 0.0f, 1.0f)};
  Vec2 delta{0, 0};
  // The inverse of normalizedPosition: 0.25 with those sizes puts the content's low edge at -50.
  // An axis that fits stays where it is.
  if (c.width > v.width) delta.x = (v.x - p.x * (c.width - v.width)) - c.x;
  if (c.height > v.height) delta.y = (v.y - p.y * (c.height - v.height)) - c.y;
  content->transform().anchoredPosition = content->transform().anchoredPosition + delta;
  onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::MoveBy(Vec2 delta) {
  Rect c, v;
  if (!Bounds(c, v)) return;
  if (!horizontal || c.width <= v.width) delta.x = 0;
  if (!vertical || c.height <= v.height) delta.y = 0;
  // Clamp so the content never leaves a gap at its edges.
  delta.x = std::clamp(delta.x, v.x + v.width - (c.x + c.width), v.x - c.x);
  delta.y = std::clamp(delta.y, v.y + v.height - (c.y + c.height), v.y - c.y);
  // No movement raises no event, whereas SetNormalizedPosition notifies even if the position is
  // unchanged.
  if (delta == Vec2{0, 0}) return;
  content->transform().anchoredPosition = content->transform().anchoredPosition + delta;
  onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnDrag(PointerEventData& e) {
  Vec3 s = View()->transform().lossyScale();
  // Converts the drag to view units: at scale 2, a drag of 10 moves the content by 5. A zero scale
  // counts as 1 to avoid dividing by zero.
  MoveBy({e.delta.x / (s.x == 0 ? 1 : s.x), e.delta.y / (s.y == 0 ? 1 : s.y)});
}

void ScrollRect::OnScroll(PointerEventData& e) {
  // Wheel away from the user shows what is above, as in lists everywhere.
  Vec2 d{-e.scrollDelta.x * scrollSensitivity, -e.scrollDelta.y * scrollSensitivity};
  // In a horizontal-only view the vertical wheel drives x.
  if (!vertical && horizontal) d = {d.y, 0};
  MoveBy(d);
}

std::unique_ptr<Component> ScrollRect::Clone() const {
  auto copy = std::make_unique<ScrollRect>(*this);
  // The copy also took the listeners, which belong to the source object.
  copy->onValueChanged.RemoveAllListeners();
  return copy;
}

void ScrollRect::RemapReferences(const CloneMap& map) {
  // Targets outside the cloned tree are not in the map and stay as they are.
  if (auto it = map.find(content.get()); it != map.end()) content = static_cast<GameObject*>(it->second);
  if (auto it = map.find(viewport.get()); it != map.end()) viewport = static_cast<GameObject*>(it->second);
}

}  // namespace engine
