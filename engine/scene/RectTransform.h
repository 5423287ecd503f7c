#pragma once

#include <cstddef>
#include <cstring>

#include "engine/scene/Math.h"

namespace engine {

class GameObject;

// The values that place a UI object. Floats only, with no padding between them, so two
// placements compare as bytes: a walk that keeps the last one tells a change in a few instructions.
struct RectPlacement {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};
  Vec2 anchoredPosition{0, 0};
  float localZ = 0;
  Vec3 localEulerAngles{0, 0, 0};
  Vec3 localScale{1, 1, 1};

  // The same bits in every value (a NaN equals itself, -0 differs from 0: for telling a change).
  bool SameBits(const RectPlacement& o) const {
    // In two pieces the compiler compares inline.
    return std::memcmp(this, &o, 16 * sizeof(float)) == 0 &&
           std::memcmp(&localScale.z, &o.localScale.z, sizeof(float)) == 0;
  }
};
static_assert(sizeof(RectPlacement) == 17 * sizeof(float) &&
                  offsetof(RectPlacement, localScale) + 2 * sizeof(float) == 16 * sizeof(float),
              "placement values must lie without padding, the last one last");

// Placement of a UI object inside its parent's rectangle.
// Local space has its origin at the object's pivot; the parent rectangle is the parent's rect().
class RectTransform : public RectPlacement {
 public:
  explicit RectTransform(GameObject* owner) : owner_(owner) {}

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
  void CopyValuesFrom(const RectTransform& o) { RectPlacement::operator=(o); }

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
