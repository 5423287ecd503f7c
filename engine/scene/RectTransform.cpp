/*
 * Works out where a UI object lies from its parent's rectangle, its anchors, its pivot and its
 * offsets. Size comes first, then the rectangle around the pivot, then the anchor reference point
 * that anchoredPosition is added to, then the matrices. Nothing is cached: parentRect() asks the
 * parent's rect(), which asks its own parent up to the root, so a changed value shows in the next
 * read. The functions ending in In take the parent's rectangle as an argument and skip that climb.
 */
#include "engine/scene/RectTransform.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace engine {

Rect RectTransform::parentRect() const {
  GameObject* parent = owner_->parent();
  return parent ? parent->transform().rect() : Rect{};
}

Vec2 RectTransform::SizeIn(Rect p) const { return p.size() * (anchorMax - anchorMin) + sizeDelta; }

Vec2 RectTransform::size() const { return SizeIn(parentRect()); }

// Inverse of SizeIn: with a parent 200 wide and anchors 0.25 to 0.75, asking for 150 stores 150 -
// 100 = 50.
void RectTransform::SetSize(Vec2 s) { sizeDelta = s - parentRect().size() * (anchorMax - anchorMin); }

Rect RectTransform::RectIn(Rect parent) const {
  Vec2 s = SizeIn(parent);
  return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Rect RectTransform::rect() const { return RectIn(parentRect()); }

Vec2 RectTransform::AnchorReferenceIn(Rect p) const {
  Vec2 lo = p.min() + p.size() * anchorMin;
  Vec2 hi = p.min() + p.size() * anchorMax;
  return lo + (hi - lo) * pivot;
}

Vec3 RectTransform::localPosition() const {
  Vec2 p = AnchorReferenceIn(parentRect()) + anchoredPosition;
  return {p.x, p.y, localZ};
}

void RectTransform::SetLocalPosition(Vec3 p) {
  anchoredPosition = p.xy() - AnchorReferenceIn(parentRect());
  localZ = p.z;
}

Mat4 RectTransform::LocalToParentIn(Rect parent) const {
  Vec2 p = AnchorReferenceIn(parent) + anchoredPosition;
  return Mat4::TRS({p.x, p.y, localZ}, localEulerAngles, localScale);
}

Mat4 RectTransform::localToParent() const { return LocalToParentIn(parentRect()); }

Mat4 RectTransform::localToWorld() const {
  GameObject* parent = owner_->parent();
  return parent ? parent->transform().localToWorld() * localToParent() : localToParent();
}

Vec3 RectTransform::position() const { return localToWorld().translation(); }

// The world point is first brought into the parent's space, as SetLocalPosition expects; rotation
// and scale stay as they are.
void RectTransform::SetPosition(Vec3 world) {
  GameObject* parent = owner_->parent();
  SetLocalPosition(parent ? parent->transform().worldToLocal().MultiplyPoint(world) : world);
}

// Multiplies scales axis by axis and leaves rotation out.
Vec3 RectTransform::lossyScale() const {
  Vec3 s = localScale;
  for (GameObject* p = owner_->parent(); p; p = p->parent()) {
    Vec3 ps = p->transform().localScale;
    s = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
  }
  return s;
}

namespace {

void Corners(const Mat4& m, Rect r, Vec3 out[4]) {
  out[0] = m.MultiplyPoint({r.x, r.y, 0});
  out[1] = m.MultiplyPoint({r.x, r.y + r.height, 0});
  out[2] = m.MultiplyPoint({r.x + r.width, r.y + r.height, 0});
  out[3] = m.MultiplyPoint({r.x + r.width, r.y, 0});
}

}  // namespace

void RectTransform::GetWorldCorners(Vec3 out[4]) const { Corners(localToWorld(), rect(), out); }

Rect RectTransform::WorldBounds(const Mat4& m, Rect local) {
  Vec3 c[4];
  Corners(m, local, c);
  float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
  for (const Vec3& p : c) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

Rect RectTransform::worldRect() const { return WorldBounds(localToWorld(), rect()); }

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const {
  return worldToLocal().MultiplyPoint({screen.x, screen.y, 0}).xy();
}

Vec2 RectTransform::LocalToScreen(Vec2 local) const {
  return localToWorld().MultiplyPoint({local.x, local.y, 0}).xy();
}

}  // namespace engine
