/*
 * Keeps the canvas root fitted to the window and rebuilds the draw list at the end of each frame.
 * Rebuild applies layouts, places the queued overlay labels, then feeds the scene's roots and
 * those labels to the builder. Overlay labels live in a private scene and their objects are reused
 * from frame to frame.
 */
#include "engine/ui/UiRoot.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Font.h"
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

}  // namespace

UiRoot::UiRoot(App& app) : app_(app) {
  EnsureRoot();
  systemId_ = app_.AddSystem(App::Phase::EndOfFrame, [this] { Rebuild(); });
}

// The registered callback captures this, so it must not outlive the object.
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
  // A zero size would make the scale 0, and ApplyScale divides by it.
  if (pixels.x <= 0 || pixels.y <= 0) return;
  screen_ = pixels;
  ApplyScale();
}

void UiRoot::ApplyScale() {
  // The smaller ratio keeps the whole reference area visible: 1280x1024 gives min(0.667, 0.948) =
  // 0.667, and the root becomes 1920x1536 canvas pixels.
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
  Scene& scene = app_.scene();
  builder_.ApplyLayouts(scene);
  // Must precede the build loop, which indexes overlayObjects_ by the overlay count.
  PlaceOverlays();
  // A glyph atlas that grows during the build moves the uvs of text already built: build again.
  for (int attempt = 0; attempt < 3; ++attempt) {
    uint64_t generation = font.atlasGeneration();
    builder_.Begin(screen_);
    for (size_t i = 0; i < scene.rootCount(); ++i) builder_.Add(*scene.root(i));
    // Added after the scene so they draw on top; spare objects from busier frames are not added.
    for (size_t i = 0; i < overlays_.size(); ++i) builder_.Add(*overlayObjects_[i]);
    builder_.End();
    if (font.atlasGeneration() == generation) break;
  }
  // Labels last for one rebuild, so a direct call to Rebuild uses them up as well.
  overlays_.clear();
}

void UiRoot::PlaceOverlays() {
  while (overlayObjects_.size() < overlays_.size()) {
    GameObject* o = overlayScene_.Create("OverlayLabel");
    // With anchors and pivot at zero, anchoredPosition is the label's bottom-left corner.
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
  }
}

}  // namespace engine
