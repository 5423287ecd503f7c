/*
 * Measures and places the children of row, column and grid groups, and fits objects to their
 * content. ForceRebuildLayoutImmediate walks down the tree and runs fitters and groups on the way
 * back up. Measuring goes through LayoutRebuilder::PreferredSize, which may call a group's own
 * PreferredSize and so recurse through nested groups. Results are written to each RectTransform,
 * where later steps read them.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {

bool Ignored(const GameObject& o) {
  auto* e = o.GetComponent<LayoutElement>();
  return e && e->enabled() && e->ignoreLayout;
}

// Share of the free space before the block: 0 start, 0.5 centre, 1 end.
float AlignX(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) / 2; }
// Both helpers read the anchor as row * 3 + column: value 5 is column 2, row 1, which gives X = 1
// and Y = 0.5.
float AlignY(TextAnchor a) { return static_cast<float>(static_cast<int>(a) / 3) / 2; }

}  // namespace

// Objects waiting for destruction still hang in the tree, so they are filtered out to keep them
// from taking a slot.
std::vector<GameObject*> LayoutGroup::LayoutChildren() const {
  std::vector<GameObject*> out;
  for (size_t i = 0; i < gameObject()->childCount(); ++i) {
    GameObject* c = gameObject()->child(i);
    if (c->activeSelf() && !c->destroyPending() && !Ignored(*c)) out.push_back(c);
  }
  return out;
}

void LayoutGroup::Place(GameObject& child, float x, float y, Vec2 size) {
  RectTransform& t = child.transform();
  t.anchorMin = t.anchorMax = {0, 1};
  t.sizeDelta = size;
  // The anchor is the parent's top-left corner and y grows upwards, hence the minus sign. A 100 x
  // 40 child with pivot (0.5, 0.5) placed at (10, 20) gets (60, -40).
  t.anchoredPosition = {x + t.pivot.x * size.x, -(y + (1 - t.pivot.y) * size.y)};
}

Vec2 LinearLayoutGroup::ChildSize(GameObject& child, Vec2 inner) const {
  Vec2 size = child.transform().size();
  Vec2 pref = LayoutRebuilder::PreferredSize(child);
  if (childControlWidth) size.x = pref.x;
  if (childControlHeight) size.y = pref.y;
  // The cross axis fills the group when forced.
  if (vertical_ && childControlWidth && childForceExpandWidth) size.x = inner.x;
  if (!vertical_ && childControlHeight && childForceExpandHeight) size.y = inner.y;
  return size;
}

// Leaves out forced expansion, which depends on the space given, not the space wanted. Without
// children the result is the padding alone.
Vec2 LinearLayoutGroup::PreferredSize() {
  auto children = LayoutChildren();
  float main = 0, cross = 0;
  for (size_t i = 0; i < children.size(); ++i) {
    Vec2 pref = children[i]->transform().size();
    Vec2 wanted = LayoutRebuilder::PreferredSize(*children[i]);
    if (childControlWidth) pref.x = wanted.x;
    if (childControlHeight) pref.y = wanted.y;
    main += vertical_ ? pref.y : pref.x;
    cross = std::max(cross, vertical_ ? pref.x : pref.y);
    if (i > 0) main += spacing;
  }
  Vec2 pad{padding.left + padding.right, padding.top + padding.bottom};
  return vertical_ ? Vec2{cross + pad.x, main + pad.y} : Vec2{main + pad.x, cross + pad.y};
}

void LinearLayoutGroup::SetLayout() {
  auto children = LayoutChildren();
  Rect r = transform().rect();
  Vec2 inner{r.width - padding.left - padding.right, r.height - padding.top - padding.bottom};
  std::vector<Vec2> sizes;
  float used = 0;
  for (size_t i = 0; i < children.size(); ++i) {
    sizes.push_back(ChildSize(*children[i], inner));
    used += vertical_ ? sizes.back().y : sizes.back().x;
    if (i > 0) used += spacing;
  }
  float free = (vertical_ ? inner.y : inner.x) - used;
  bool expandMain = vertical_ ? (childControlHeight && childForceExpandHeight) : (childControlWidth && childForceExpandWidth);
  // A column 300 high without padding, holding two children of 100 with spacing 20, uses 220, so
  // each child grows by 40.
  if (expandMain && free > 0 && !sizes.empty()) {
    for (auto& s : sizes) (vertical_ ? s.y : s.x) += free / static_cast<float>(sizes.size());
    free = 0;
  }
  // Overflowing children make the free space negative; clamped to zero, they start at the leading
  // padding whatever the alignment.
  float pos = (vertical_ ? padding.top : padding.left) + std::max(0.0f, free) * (vertical_ ? AlignY(childAlignment) : AlignX(childAlignment));
  for (size_t i = 0; i < children.size(); ++i) {
    Vec2 s = sizes[i];
    if (vertical_) {
      float x = padding.left + (inner.x - s.x) * AlignX(childAlignment);
      Place(*children[i], x, pos, s);
      pos += s.y + spacing;
    } else {
      float y = padding.top + (inner.y - s.y) * AlignY(childAlignment);
      Place(*children[i], pos, y, s);
      pos += s.x + spacing;
    }
  }
}

int GridLayoutGroup::Columns(size_t count, float width) const {
  if (constraint == Constraint::FixedColumnCount) return std::max(1, constraintCount);
  if (constraint == Constraint::FixedRowCount) {
    int rows = std::max(1, constraintCount);
    // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns. Cells still fill row by row,
    // so the count is an upper limit on rows.
    return std::max(1, static_cast<int>((count + rows - 1) / rows));
  }
  float inner = width - padding.left - padding.right;
  // One spacing is added because n cells have n - 1 gaps: width 320, cells of 100 and gap 10 give
  // 330 / 110 = 3. The 0.001 keeps rounding from losing a column that just fits; the minimum of 1
  // keeps callers from dividing by zero.
  return std::max(1, static_cast<int>(std::floor((inner + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
}

Vec2 GridLayoutGroup::PreferredSize() {
  size_t n = LayoutChildren().size();
  int cols = Columns(n, transform().rect().width);
  int rows = n == 0 ? 0 : static_cast<int>((n + cols - 1) / cols);
  int shownCols = std::min<int>(cols, static_cast<int>(n));
  auto span = [](int k, float cell, float gap) { return k > 0 ? k * cell + (k - 1) * gap : 0.0f; };
  return {padding.left + padding.right + span(shownCols, cellSize.x, spacing.x),
          padding.top + padding.bottom + span(rows, cellSize.y, spacing.y)};
}

void GridLayoutGroup::SetLayout() {
  auto children = LayoutChildren();
  int cols = Columns(children.size(), transform().rect().width);
  for (size_t i = 0; i < children.size(); ++i) {
    int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
    Place(*children[i], padding.left + col * (cellSize.x + spacing.x), padding.top + row * (cellSize.y + spacing.y), cellSize);
  }
}

void ContentSizeFitter::Apply() {
  if (horizontalFit == Fit::Unconstrained && verticalFit == Fit::Unconstrained) return;
  Vec2 pref = LayoutRebuilder::PreferredSize(*gameObject());
  Vec2 size = transform().size();
  if (horizontalFit == Fit::PreferredSize) size.x = pref.x;
  if (verticalFit == Fit::PreferredSize) size.y = pref.y;
  transform().SetSize(size);
}

Vec2 LayoutRebuilder::PreferredSize(GameObject& o) {
  Vec2 size = o.transform().size();
  // The first enabled source wins, in the order group, text, image with a sprite; otherwise the
  // current size stands.
  if (auto* g = o.GetComponent<LayoutGroup>(); g && g->enabled()) {
    size = g->PreferredSize();
  } else if (auto* t = o.GetComponent<Text>(); t && t->enabled()) {
    size = {t->preferredWidth(), t->preferredHeight()};
  } else if (auto* img = o.GetComponent<Image>(); img && img->enabled() && img->sprite()) {
    size = img->sprite()->size;
  }
  // Applied last, so it overrides whatever was measured above, each axis on its own. 0 counts as a
  // real size; a negative value leaves the axis alone.
  if (auto* e = o.GetComponent<LayoutElement>(); e && e->enabled()) {
    if (e->preferredWidth >= 0) size.x = e->preferredWidth;
    if (e->preferredHeight >= 0) size.y = e->preferredHeight;
  }
  return size;
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(GameObject& root) {
  if (!root.activeSelf()) return;
  for (size_t i = 0; i < root.childCount(); ++i) ForceRebuildLayoutImmediate(*root.child(i));
  // Fitters run before groups, since SetLayout reads the rect that a fitter on the same object may
  // just have changed.
  root.ForEachComponent<ContentSizeFitter>([](ContentSizeFitter& f) {
    if (f.enabled()) f.Apply();
  });
  root.ForEachComponent<LayoutGroup>([](LayoutGroup& g) {
    if (g.enabled()) g.SetLayout();
  });
}

}  // namespace engine
