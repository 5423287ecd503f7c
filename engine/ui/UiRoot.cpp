#include "engine/ui/UiRoot.h"

#include <algorithm>
#include <optional>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

GameObject* Stretched(Scene& scene, const char* name, GameObject* parent) {
  GameObject* o = scene.Create(name, parent);
  o->transform().anchorMin = {0, 0};
  o->transform().anchorMax = {1, 1};
  o->transform().sizeDelta = {0, 0};
  return o;
}

std::optional<Rect> Intersect(const std::optional<Rect>& a, Rect b) {
  if (!a) return b;
  float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
  float x1 = std::min(a->x + a->width, b.x + b.width), y1 = std::min(a->y + a->height, b.y + b.height);
  return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

struct WalkState {
  float alpha = 1;
  int stencil = 0;
  std::optional<Rect> clip;
};

Graphic* DrawnGraphic(const GameObject& o) {
  for (Graphic* g : o.GetComponents<Graphic>())
    if (g->enabled()) return g;
  return nullptr;
}

std::vector<UIVertex> WorldQuads(Graphic& g, float alpha) {
  std::vector<UIVertex> quads = g.BuildMesh();
  Mat4 m = g.transform().localToWorld();
  for (UIVertex& v : quads) {
    v.position = m.MultiplyPoint({v.position.x, v.position.y, 0}).xy();
    v.color.a *= alpha;
  }
  return quads;
}

// Draws the subtree in hierarchy order: parents before children, siblings in order.
void Walk(GameObject& o, WalkState st, DrawList& out) {
  if (!o.activeSelf() || o.destroyPending()) return;
  for (auto* group : o.GetComponents<CanvasGroup>())
    if (group->enabled()) st.alpha *= group->alpha;
  Graphic* g = DrawnGraphic(o);
  Mask* mask = o.GetComponent<Mask>();
  if (mask && (!mask->enabled() || !g)) mask = nullptr;
  std::vector<UIVertex> shape;
  DrawCommand maskState;
  if (g) {
    std::vector<UIVertex> quads = WorldQuads(*g, st.alpha);
    DrawCommand state;
    state.texture = g->mainTexture();
    state.material = g->material;
    state.uvOffset = g->uvOffset;
    state.stencilRef = st.stencil;
    state.stencilInverted = g->cutout && st.stencil > 0;
    state.clipRect = st.clip;
    if (mask) {
      maskState = state;
      maskState.stencilRef = st.stencil + 1;
      out.PushMask(quads, maskState);
      shape = quads;
      state.stencilRef = st.stencil + 1;
      if (mask->showMaskGraphic) out.AddQuads(quads, state);
    } else {
      out.AddQuads(quads, state);
    }
  }
  if (mask) ++st.stencil;
  if (auto* rm = o.GetComponent<RectMask2D>(); rm && rm->enabled()) st.clip = Intersect(st.clip, o.transform().worldRect());
  for (size_t i = 0; i < o.childCount(); ++i) Walk(*o.child(i), st, out);
  if (mask) out.PopMask(shape, maskState);
}

}  // namespace

UiRoot::UiRoot(App& app) : app_(app) {
  EnsureRoot();
  systemId_ = app_.AddSystem(App::Phase::EndOfFrame, [this] { Rebuild(); });
}

UiRoot::~UiRoot() { app_.RemoveSystem(systemId_); }

GameObject* UiRoot::EnsureRoot() {
  if (GameObject* r = app_.scene().Find("UIRoot")) return r;
  GameObject* r = app_.scene().Create("UIRoot");
  r->transform().pivot = {0.5f, 0.5f};
  Stretched(app_.scene(), "Common", r);
  Stretched(app_.scene(), "Pop", r);
  ApplyScale();
  return r;
}

GameObject* UiRoot::root() const { return app_.scene().Find("UIRoot"); }
GameObject* UiRoot::common() const { return app_.scene().Find("UIRoot/Common"); }
GameObject* UiRoot::pop() const { return app_.scene().Find("UIRoot/Pop"); }

void UiRoot::SetScreenSize(Vec2 pixels) {
  if (pixels.x <= 0 || pixels.y <= 0) return;
  screen_ = pixels;
  ApplyScale();
}

void UiRoot::ApplyScale() {
  scale_ = std::min(screen_.x / kReferenceWidth, screen_.y / kReferenceHeight);
  GameObject* r = root();
  if (!r) return;
  r->transform().sizeDelta = screen_ * (1 / scale_);
  r->transform().anchoredPosition = screen_ * 0.5f;
  r->transform().localScale = {scale_, scale_, 1};
}

void UiRoot::OverlayLabel(Rect rect, const std::string& text, int fontSize, Color color) {
  overlays_.push_back({rect, text, fontSize, color});
}

void UiRoot::Rebuild() {
  Font& font = Font::Default();
  for (size_t i = 0; i < app_.scene().rootCount(); ++i) LayoutRebuilder::ForceRebuildLayoutImmediate(*app_.scene().root(i));
  // A glyph atlas that grows during the build moves the uvs of text already built: build again.
  for (int attempt = 0; attempt < 3; ++attempt) {
    uint64_t generation = font.atlasGeneration();
    drawList_.Clear();
    drawList_.canvasSize = screen_;
    for (size_t i = 0; i < app_.scene().rootCount(); ++i) Walk(*app_.scene().root(i), {}, drawList_);
    DrawOverlays();
    if (font.atlasGeneration() == generation) break;
  }
  overlays_.clear();
}

void UiRoot::DrawOverlays() {
  while (overlayObjects_.size() < overlays_.size()) {
    GameObject* o = overlayScene_.Create("OverlayLabel");
    o->transform().anchorMin = o->transform().anchorMax = o->transform().pivot = {0, 0};
    o->AddComponent<Text>()->wrap = false;
    overlayObjects_.push_back(o);
  }
  for (size_t i = 0; i < overlays_.size(); ++i) {
    const Overlay& ov = overlays_[i];
    GameObject* o = overlayObjects_[i];
    o->transform().anchoredPosition = ov.rect.min();
    o->transform().sizeDelta = ov.rect.size();
    Text* t = o->GetComponent<Text>();
    t->SetText(ov.text);
    t->fontSize = ov.fontSize;
    t->color = ov.color;
    Walk(*o, {}, drawList_);
  }
}

}  // namespace engine
