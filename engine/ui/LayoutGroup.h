#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/ui/Text.h"

namespace engine {

class GameObject;

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

// Overrides what layout groups and fitters read from an object.
class LayoutElement : public Component {
 public:
  bool ignoreLayout = false;
  float preferredWidth = -1;   // -1: not set
  float preferredHeight = -1;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<LayoutElement>(*this); }
};

// Places the active children of its object. Applied once per frame before drawing, and at once
// through LayoutRebuilder::ForceRebuildLayoutImmediate.
class LayoutGroup : public Component {
 public:
  Padding padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  virtual void SetLayout() = 0;
  virtual Vec2 PreferredSize() = 0;

 protected:
  std::vector<GameObject*> LayoutChildren() const;
  // Puts a child's rect with its top-left corner at (x, y) below-right of the parent's top-left.
  static void Place(GameObject& child, float x, float y, Vec2 size);
};

// Children in a row (horizontal) or a column (vertical).
class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false, childControlHeight = false;
  bool childForceExpandWidth = false, childForceExpandHeight = false;

  void SetLayout() override;
  Vec2 PreferredSize() override;

 protected:
  explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}
  LinearLayoutGroup(const LinearLayoutGroup&) = default;

 private:
  bool vertical_;
  Vec2 ChildSize(GameObject& child, Vec2 inner) const;
};

class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(true) {}
  std::unique_ptr<Component> Clone() const override { return std::make_unique<VerticalLayoutGroup>(*this); }
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
  std::unique_ptr<Component> Clone() const override { return std::make_unique<HorizontalLayoutGroup>(*this); }
};

// Cells of one size, filled row by row from the upper left.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 1;

  void SetLayout() override;
  Vec2 PreferredSize() override;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<GridLayoutGroup>(*this); }

 private:
  int Columns(size_t count, float width) const;
};

// Sizes its object to its content's preferred size on the chosen axes.
class ContentSizeFitter : public Component {
 public:
  enum class Fit { Unconstrained, PreferredSize };
  Fit horizontalFit = Fit::Unconstrained;
  Fit verticalFit = Fit::Unconstrained;
  void Apply();
  std::unique_ptr<Component> Clone() const override { return std::make_unique<ContentSizeFitter>(*this); }
};

class LayoutRebuilder {
 public:
  // Fitters and groups of the subtree, children first so a parent sees its children's sizes.
  static void ForceRebuildLayoutImmediate(GameObject& root);
  // Preferred size of an object as layouts read it.
  static Vec2 PreferredSize(GameObject& object);
};

}  // namespace engine
