#include "engine/ui/DrawListBuilder.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"

namespace engine {

namespace {

std::optional<Rect> Intersect(const std::optional<Rect>& a, Rect b) {
  if (!a) return b;
  float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
  float x1 = std::min(a->x + a->width, b.x + b.width), y1 = std::min(a->y + a->height, b.y + b.height);
  return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The same bits: fewer instructions than comparing the floats one by one, and as good for
// telling a change.
template <class T>
bool SameBits(const T& a, const T& b) {
  static_assert(std::is_trivially_copyable_v<T>);
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

inline bool DrawListBuilder::Entry::SameDraw(const Entry& o) const {
  static_assert(offsetof(Entry, firstVertex) == 56, "an entry's draw part has no implicit padding");
  return std::memcmp(this, &o, offsetof(Entry, firstVertex)) == 0;
}

void DrawListBuilder::Entry::SetClip(const std::optional<Rect>& r) {
  clipped = r.has_value();
  clip = r.value_or(Rect{});
}

// Nodes are handed out in the order objects are first drawn, so a walk reads them mostly one
// after the other; the object table's slots are shared with components and reused in any order.
inline uint32_t DrawListBuilder::NodeOf(const GameObject& o) {
  ObjectTable::Handle h = o.handle();
  if (h.slot >= nodeOfSlot_.size())
    nodeOfSlot_.resize(std::max<size_t>(h.slot + 1, ObjectTable::slotCount()), kNoNode);
  uint32_t& index = nodeOfSlot_[h.slot];
  if (index == kNoNode) {
    if (freeNodes_.empty()) {
      index = static_cast<uint32_t>(nodes_.size());
      nodes_.emplace_back();
    } else {
      index = freeNodes_.back();
      freeNodes_.pop_back();
    }
    nodes_[index].object = h;
  } else if (nodes_[index].object.generation != h.generation) {  // the slot held another object before
    nodes_[index] = Node{};
    nodes_[index].object = h;
  }
  return index;
}

void DrawListBuilder::FindComponents(const GameObject& o, Node& n) {
  n.componentsVersion = o.componentsVersion();
  n.graphic = nullptr;
  n.moreGraphics.clear();
  n.groups.clear();
  n.mask = nullptr;
  n.rectMask = nullptr;
  n.hasModifiers = false;
  o.ForEachComponent<Component>([&](Component& c) {
    if (auto* g = dynamic_cast<Graphic*>(&c)) {
      if (n.graphic)
        n.moreGraphics.push_back(g);
      else
        n.graphic = g;
    }
    if (auto* g = dynamic_cast<CanvasGroup*>(&c)) n.groups.push_back(g);
    if (auto* m = dynamic_cast<Mask*>(&c); m && !n.mask) n.mask = m;
    if (auto* m = dynamic_cast<RectMask2D*>(&c); m && !n.rectMask) n.rectMask = m;
    if (dynamic_cast<IMeshModifier*>(&c)) n.hasModifiers = true;
  });
}

void DrawListBuilder::FindLayoutSteps(const GameObject& o) {
  if (!o.activeSelf()) return;
  for (size_t i = 0; i < o.childCount(); ++i) FindLayoutSteps(*o.child(i));
  o.ForEachComponent<ContentSizeFitter>([&](ContentSizeFitter& f) { layoutSteps_.push_back({&f, nullptr}); });
  o.ForEachComponent<LayoutGroup>([&](LayoutGroup& g) { layoutSteps_.push_back({nullptr, &g}); });
}

void DrawListBuilder::ApplyLayouts(Scene& scene) {
  if (layoutScene_ != &scene || layoutVersion_ != scene.structureVersion()) {
    layoutSteps_.clear();
    for (size_t i = 0; i < scene.rootCount(); ++i) FindLayoutSteps(*scene.root(i));
    layoutScene_ = &scene;
    layoutVersion_ = scene.structureVersion();
  }
  for (const LayoutStep& step : layoutSteps_) {
    if (ContentSizeFitter* f = step.fitter.get(); f && f->enabled()) f->Apply();
    if (LayoutGroup* g = step.group.get(); g && g->enabled()) g->SetLayout();
  }
}

void DrawListBuilder::Begin(Vec2 canvasSize) {
  list_.canvasSize = canvasSize;
  meshesBuilt_ = 0;
  roots_.clear();
}

void DrawListBuilder::Add(GameObject& root) { roots_.push_back(&root); }

void DrawListBuilder::End() {
  const bool sameRoots = SameRoots();
  if (sameRoots && seenValid_ && Replay()) return;
  // Recording costs the walk a little: worth it after a frame that drew nothing new or a change
  // of structure (what usually comes next is a still frame), not while something keeps changing.
  Build(!sameRoots || listKept_);
}

// The same roots, and no object added, removed, moved, activated or deactivated under them:
// the walk would visit the objects it saw last time, in the same order.
bool DrawListBuilder::SameRoots() const {
  if (roots_.size() != walked_.size()) return false;
  for (size_t i = 0; i < roots_.size(); ++i) {
    const GameObject& r = *roots_[i];
    const RootKey& k = walked_[i];
    if (r.handle().slot != k.object.slot || r.handle().generation != k.object.generation || &r.scene() != k.scene ||
        r.scene().structureVersion() != k.structure)
      return false;
  }
  return true;
}

// Whether every object the last walk saw would draw as it did. The object that differed last
// time is asked first: what moves tends to keep moving.
bool DrawListBuilder::Replay() {
  if (lastDifference_ < seenCount_ && !Unchanged(seen_[lastDifference_])) return false;
  for (size_t i = 0; i < seenCount_; ++i)
    if (!Unchanged(seen_[i])) {
      lastDifference_ = i;
      return false;
    }
  return true;
}

inline bool DrawListBuilder::Unchanged(const Seen& s) {
  if (!s.values.SameBits(s.object->transform())) return false;
  if (s.more ? !SameAsSeen(s) : (s.first && s.first->enabled() ? s.first : nullptr) != s.graphic) return false;
  Graphic* g = s.graphic;
  if (!g) return true;
  if (s.rebuilds) return false;
  if (g->MeshSourceChanged()) {  // it remembers having said so: the walk must hear it too
    nodes_[s.node].sourceChanged = true;
    return false;
  }
  return SameBits(g->drawColor(), s.color) && g->material == s.material && SameBits(g->uvOffset, s.uvOffset) &&
         g->cutout == s.cutout;
}

// The rarer parts of an object, as the walk reads them.
bool DrawListBuilder::SameAsSeen(const Seen& s) const {
  const Node& n = nodes_[s.node];
  Graphic* g = Drawn(n);
  if (g != s.graphic) return false;
  float alpha = s.alphaIn;
  for (CanvasGroup* group : n.groups)
    if (group->enabled()) alpha *= group->alpha;
  return SameBits(alpha, s.alpha) && (n.mask && n.mask->enabled() && g) == s.mask &&
         (!s.mask || n.mask->showMaskGraphic == s.showMaskGraphic) &&
         (n.rectMask && n.rectMask->enabled()) == s.rectMask;
}

void DrawListBuilder::Build(bool record) {
  ++frame_;
  cursor_ = 0;
  sequenceChanged_ = false;
  verticesChanged_ = false;
  drawn_.clear();
  newlyDrawn_ = false;
  seenValid_ = false;  // until the walk completes
  recording_ = record;
  seenCount_ = 0;
  walked_.clear();
  for (GameObject* root : roots_) {
    walked_.push_back({root->handle(), &root->scene(), root->scene().structureVersion()});
    Walk(*root, {}, Parent{});
  }
  if (cursor_ != entries_.size()) {
    sequenceChanged_ = true;
    entries_.resize(cursor_);
  }
  if (sequenceChanged_)
    Assemble();
  else if (verticesChanged_)
    PatchVertices();
  // Drawing as many objects as last frame, none of them new, is drawing the same ones.
  if (newlyDrawn_ || drawn_.size() != drawnBefore_.size()) ReleaseUndrawn();
  std::swap(drawn_, drawnBefore_);
  listKept_ = !sequenceChanged_ && !verticesChanged_;
  seenValid_ = record;
}

inline void DrawListBuilder::Place(const GameObject& o, Node& n, const Parent& parent) {
  const RectTransform& t = o.transform();
  if (n.parentStamp == parent.stamp && n.values.SameBits(t)) return;
  n.values = t;
  n.parentStamp = parent.stamp;
  const Node* above = parent.root ? nullptr : &nodes_[parent.node];
  const Rect parentRect = above ? above->rect : Rect{};
  Rect rect = t.RectIn(parentRect);
  Mat4 local = t.LocalToParentIn(parentRect);
  Mat4 world = above ? above->world * local : local;
  if (n.stamp != 0 && rect == n.rect && world.m == n.world.m) return;
  n.rect = rect;
  n.world = world;
  n.stamp = ++nextStamp_;
}

// The first enabled graphic draws.
inline Graphic* DrawListBuilder::Drawn(const Node& n) {
  if (n.graphic && n.graphic->enabled()) return n.graphic;
  for (Graphic* g : n.moreGraphics)
    if (g->enabled()) return g;
  return nullptr;
}

// Its mesh is built again only when what it is built from changed.
// Inlined into the walk, like the other steps every object takes each frame: a frame where
// nothing changed is little more than these comparisons.
inline Graphic* DrawListBuilder::UpdateMesh(Node& n, float alpha) {
  Graphic* g = Drawn(n);
  if (!g) return nullptr;
  bool rebuild = g->MeshSourceChanged();  // asked every frame: it remembers what it saw
  if (n.sourceChanged) {
    rebuild = true;
    n.sourceChanged = false;
  }
  Color color = g->drawColor();
  rebuild = rebuild || n.meshOf != g || n.hasModifiers || !SameBits(n.meshRect, n.rect) || !SameBits(n.meshColor, color);
  if (rebuild) RebuildMesh(n, *g, color);
  if (rebuild || n.verticesStamp != n.stamp || n.verticesAlpha != alpha) PlaceVertices(n, alpha);
  return g;
}

void DrawListBuilder::RebuildMesh(Node& n, Graphic& g, Color color) {
  g.BuildMesh(n.rect, n.local, n.hasModifiers);
  n.meshOf = &g;
  n.meshRect = n.rect;
  n.meshColor = color;
  n.texture = g.mainTexture();
  ++meshesBuilt_;
}

// The canvas-space vertices are written straight into the list when it is assembled or patched;
// the node only remembers what they are made from.
void DrawListBuilder::PlaceVertices(Node& n, float alpha) {
  n.verticesStamp = n.stamp;
  n.verticesAlpha = alpha;
  n.verticesFrame = frame_;
}

// The first `count` vertices of the node's mesh under its world matrix, with its group alpha.
// The mesh lies in the plane z = 0, so only the matrix's x and y rows and columns matter.
void DrawListBuilder::WriteVertices(const Node& n, UIVertex* out, size_t count) {
  const Mat4& m = n.world;
  const float xx = m.at(0, 0), xy = m.at(0, 1), x0 = m.at(0, 3);
  const float yx = m.at(1, 0), yy = m.at(1, 1), y0 = m.at(1, 3);
  const float alpha = n.verticesAlpha;
  const UIVertex* in = n.local.data();
  for (size_t i = 0; i < count; ++i) {
    UIVertex v = in[i];
    const float x = v.position.x, y = v.position.y;
    v.position = {xx * x + xy * y + x0, yx * x + yy * y + y0};
    v.color.a *= alpha;
    out[i] = v;
  }
}

// Draws the subtree in hierarchy order: parents before children, siblings in order. The state
// handed down is copied only where an object changes it (most objects do not).
void DrawListBuilder::Walk(GameObject& o, const WalkState& st, const Parent& parent) {
  if (!o.activeSelf() || o.destroyPending()) return;
  const uint32_t node = NodeOf(o);
  Node& n = nodes_[node];  // not used past the children: their walk may grow nodes_
  if (n.frame + 1 != frame_) newlyDrawn_ = true;
  n.frame = frame_;
  drawn_.push_back(node);
  if (n.componentsVersion != o.componentsVersion()) FindComponents(o, n);
  Place(o, n, parent);
  float alpha = st.alpha;
  for (CanvasGroup* group : n.groups)
    if (group->enabled()) alpha *= group->alpha;
  Graphic* g = UpdateMesh(n, alpha);
  const bool verticesNew = g && n.verticesFrame == frame_;
  Mask* mask = n.mask && n.mask->enabled() && g ? n.mask : nullptr;
  Entry state;
  if (g) {
    state.node = node;
    state.vertexCount = static_cast<uint32_t>(n.local.size());
    state.texture = n.texture ? n.texture.get() : Texture::White().get();
    state.material = g->material;
    state.uvOffset = g->uvOffset;
    state.stencilRef = st.stencil;
    state.stencilInverted = g->cutout && st.stencil > 0;
    state.SetClip(st.clip);
  }
  const bool rectMask = n.rectMask && n.rectMask->enabled();
  if (recording_) Remember(o, node, n, g, mask, rectMask, st.alpha, alpha);
  const Parent here{n.stamp, node, false};
  if (!mask && !rectMask && alpha == st.alpha) {
    if (g) Emit(state, verticesNew);
    WalkChildren(o, st, here);
    return;
  }
  WalkState inside = st;
  inside.alpha = alpha;
  if (rectMask) inside.clip = Intersect(st.clip, RectTransform::WorldBounds(n.world, n.rect));
  if (!mask) {
    if (g) Emit(state, verticesNew);
    WalkChildren(o, inside, here);
    return;
  }
  Entry maskState = state;
  maskState.kind = DrawCommand::Kind::PushMask;
  maskState.stencilRef = st.stencil + 1;
  maskState.stencilInverted = false;
  Emit(maskState, verticesNew);
  state.stencilRef = st.stencil + 1;
  if (mask->showMaskGraphic) Emit(state, verticesNew);
  ++inside.stencil;
  WalkChildren(o, inside, here);
  maskState.kind = DrawCommand::Kind::PopMask;
  Emit(maskState, verticesNew);
}

// Field by field into the list: a record built aside and copied in waits on its own stores.
inline void DrawListBuilder::Remember(const GameObject& o, uint32_t node, const Node& n, Graphic* g, const Mask* mask,
                                      bool rectMask, float alphaIn, float alpha) {
  if (seenCount_ == seen_.size()) seen_.emplace_back();
  Seen& s = seen_[seenCount_++];
  s.object = &o;
  s.first = n.graphic;
  s.graphic = g;
  s.node = node;
  s.more = !n.groups.empty() || n.mask || n.rectMask || !n.moreGraphics.empty();
  s.rebuilds = n.hasModifiers;
  s.mask = mask != nullptr;
  s.showMaskGraphic = mask && mask->showMaskGraphic;
  s.rectMask = rectMask;
  s.alphaIn = alphaIn;
  s.alpha = alpha;
  s.values = o.transform();
  if (!g) return;  // nothing else is compared
  s.cutout = g->cutout;
  s.material = g->material;
  s.uvOffset = g->uvOffset;
  s.color = n.meshColor;
}

void DrawListBuilder::WalkChildren(GameObject& o, const WalkState& st, const Parent& parent) {
  for (size_t i = 0, count = o.childCount(); i < count; ++i) Walk(*o.child(i), st, parent);
}

// Follows the last frame's sequence while it matches; from the first difference on, records the new one.
inline void DrawListBuilder::Emit(const Entry& e, bool verticesNew) {
  if (e.kind == DrawCommand::Kind::Draw && e.vertexCount < 4) return;  // nothing to draw
  if (!sequenceChanged_ && cursor_ < entries_.size() && entries_[cursor_].SameDraw(e)) {
    verticesChanged_ = verticesChanged_ || verticesNew;
    ++cursor_;
    return;
  }
  sequenceChanged_ = true;
  if (cursor_ < entries_.size())
    entries_[cursor_] = e;
  else
    entries_.push_back(e);
  ++cursor_;
}

// Writes every draw's vertices straight into the list, which keeps its buffers: only the
// indices of quads past last frame's count are written.
void DrawListBuilder::Assemble() {
  size_t total = 0;
  for (Entry& e : entries_) {
    e.firstVertex = static_cast<uint32_t>(total);
    total += e.vertexCount / 4 * 4;  // the list keeps whole quads only
  }
  list_.vertices.resize(total);
  list_.commands.clear();
  DrawCommand state;
  for (const Entry& e : entries_) {
    const Node& n = nodes_[e.node];
    if (state.texture != n.texture) state.texture = n.texture;  // most draws share one: no count to touch
    state.material = e.material;
    state.uvOffset = e.uvOffset;
    state.stencilRef = e.stencilRef;
    state.stencilInverted = e.stencilInverted;
    state.clipRect = e.clipped ? std::optional<Rect>(e.clip) : std::nullopt;
    const uint32_t whole = e.vertexCount / 4 * 4;
    WriteVertices(n, list_.vertices.data() + e.firstVertex, whole);
    list_.AddCommand(e.kind, e.firstVertex, whole, state);
  }
  list_.MarkVerticesChanged();
  list_.FitIndices();
}

// The same draws as last frame: write the new vertices where the list holds the old ones.
void DrawListBuilder::PatchVertices() {
  for (const Entry& e : entries_) {
    const Node& n = nodes_[e.node];
    if (n.verticesFrame != frame_) continue;
    size_t whole = e.vertexCount / 4 * 4;  // the list keeps whole quads only
    WriteVertices(n, list_.vertices.data() + e.firstVertex, whole);
  }
  list_.MarkVerticesChanged();
}

// Objects no longer drawn give back their meshes and textures.
void DrawListBuilder::ReleaseUndrawn() {
  for (uint32_t node : drawnBefore_) {
    Node& n = nodes_[node];
    if (n.frame == frame_) continue;
    nodeOfSlot_[n.object.slot] = kNoNode;
    n = Node{};
    freeNodes_.push_back(node);
  }
}

}  // namespace engine
