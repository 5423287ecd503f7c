#pragma once

#include "engine/scene/Math.h"

namespace engine {

class GameObject;

// Placement of a UI object inside its parent's rectangle.
// Local space has its origin at the object's pivot; the parent rectangle is the parent's rect().
class RectTransform {
 public:
  explicit RectTransform(GameObject* owner) : owner_(owner) {}

  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};
  Vec2 anchoredPosition{0, 0};
  float localZ = 0;
  Vec3 localEulerAngles{0, 0, 0};
  Vec3 localScale{1, 1, 1};

  // Size of the rect: the anchored share of the parent plus sizeDelta.
  Vec2 size() const;
  void SetSize(Vec2 size);  // changes sizeDelta so that size() == size
  // Rectangle in local space (origin at the pivot).
  Rect rect() const;

  Vec3 localPosition() const;
  void SetLocalPosition(Vec3 p);
  Vec3 position() const;  // world
  void SetPosition(Vec3 world);
  Vec3 lossyScale() const;

  Mat4 localToParent() const;
  Mat4 localToWorld() const;
  Mat4 worldToLocal() const { return localToWorld().AffineInverse(); }

  // Four corners in world space: bottom-left, top-left, top-right, bottom-right.
  void GetWorldCorners(Vec3 out[4]) const;
  // Axis-aligned world bounds of the rect.
  Rect worldRect() const;
  // Axis-aligned bounds of a local rect under a local-to-world matrix.
  static Rect WorldBounds(const Mat4& localToWorld, Rect local);

  // Screen points are world points on the canvas (origin bottom-left, y up).
  Vec2 ScreenToLocal(Vec2 screen) const;
  Vec2 LocalToScreen(Vec2 local) const;
  bool ContainsScreenPoint(Vec2 screen) const { return rect().Contains(ScreenToLocal(screen)); }

  // Copies every placement value (not the owner).
  void CopyValuesFrom(const RectTransform& o);
  bool SameValues(const RectTransform& o) const;

  // The same placement from the parent's rect, for a walk that carries it down the tree
  // instead of asking each ancestor again.
  Rect RectIn(Rect parentRect) const;
  Mat4 LocalToParentIn(Rect parentRect) const;

 private:
  GameObject* owner_;
  Rect parentRect() const;
  Vec2 SizeIn(Rect parentRect) const;
  Vec2 AnchorReferenceIn(Rect parentRect) const;
};

}  // namespace engine
