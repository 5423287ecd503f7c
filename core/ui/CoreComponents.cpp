/*
 * Registers one factory per layout class name; each adds its component to the object being built
 * and fills the public fields from the JSON properties. Plain values are read at once, while
 * references to other objects go through LinkObject, which waits until the tree exists.
 * RegisterCoreComponents is the single entry point and runs the built-in registration and both
 * groups here once per process.
 */
#include "core/ui/CoreComponents.h"

#include "core/ui/ButtonScale.h"
#include "core/ui/CamerShake.h"
#include "core/ui/ChangeColorFade.h"
#include "core/ui/CommonButtonDown.h"
#include "core/ui/CutoutMaskUI.h"
#include "core/ui/DragImage.h"
#include "core/ui/EmptyImage.h"
#include "core/ui/FPS.h"
#include "core/ui/ObjectPoolManager.h"
#include "core/ui/PageView.h"
#include "core/ui/TextSpacing.h"
#include "core/ui/TransBgMatControl.h"
#include "core/ui/UGUISpriteAnimation.h"
#include "engine/app/App.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/BuiltinComponents.h"
#include "engine/ui/Layout.h"

namespace Veltric {

namespace {

using json = nlohmann::json;
using engine::Layout;

// Links a property naming another object of the layout once the tree exists.
template <class C, class Set>
void LinkObject(C* component, const json& p, const char* key, engine::LayoutContext& ctx, Set set) {
  // The path, the setter and a handle to the component are copied into the deferred step, but ctx
  // is captured by reference, so it has to outlive the steps it holds. A missing or empty path
  // links nothing and leaves the field as it was.
  std::string path = Layout::Read<std::string>(p, key, "");
  if (path.empty()) return;
  engine::Ref<C> self(component);
  ctx.Defer([self, path, &ctx, set] {
    // The component may be gone by the time the step runs; a path that resolves to nothing also
    // leaves the field unset.
    if (!self) return;
    if (engine::GameObject* o = ctx.Resolve(path)) set(*self, o);
  });
}

// Takes exactly three numbers or nothing: [1.1, 1.1, 1] is read, while [1.1, 1.1] or an array
// holding a string gives the whole fallback, never a mix of both.
engine::Vec3 ReadVec3(const json& p, const char* key, engine::Vec3 fallback) {
  auto it = p.find(key);
  if (it == p.end() || !it->is_array() || it->size() != 3) return fallback;
  for (auto& v : *it)
    if (!v.is_number()) return fallback;
  return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

void RegisterInputWidgets() {
  engine::ComponentRegistry::Register("PageView", [](engine::GameObject& o, const json& p, engine::LayoutContext& ctx) {
    auto* v = o.AddComponent<PageView>();
    // The field's current value is passed as the fallback, so the default stays in the component
    // class and a property left out of the layout changes nothing.
    v->maxCount = Layout::Read<int>(p, "maxCount", v->maxCount);
    v->smooting = Layout::Read<float>(p, "smooting", v->smooting);
    v->sensitivity = Layout::Read<float>(p, "sensitivity", v->sensitivity);
    v->totalTime = Layout::Read<float>(p, "totalTime", v->totalTime);
    v->isAuto = Layout::Read<bool>(p, "isAuto", v->isAuto);
    v->maxStepPage = Layout::Read<int>(p, "maxStepPage", v->maxStepPage);
    // Until this deferred link has run, content is null, and BuildPages would then leave the view
    // without pages.
    LinkObject(v, p, "content", ctx, [](PageView& s, engine::GameObject* t) { s.content = t; });
    LinkObject(v, p, "toggleList", ctx, [](PageView& s, engine::GameObject* t) { s.toggleList = t; });
  });
  engine::ComponentRegistry::Register("DragImage", [](engine::GameObject& o, const json& p, engine::LayoutContext&) {
    // Without PosMaxY the limit is 0, which holds the image at local y 0 and lets it move sideways
    // only. PosMaxX is not read, because DragImage::Start computes it.
    o.AddComponent<DragImage>()->PosMaxY = Layout::Read<float>(p, "PosMaxY", 0);
  });
  engine::ComponentRegistry::Register("ButtonScale", [](engine::GameObject& o, const json& p, engine::LayoutContext& ctx) {
    auto* b = o.AddComponent<ButtonScale>();
    b->hightlight = ReadVec3(p, "hightlight", b->hightlight);
    b->pressed = ReadVec3(p, "pressed", b->pressed);
    b->duration = Layout::Read<float>(p, "duration", b->duration);
    LinkObject(b, p, "scaleTarget", ctx, [](ButtonScale& s, engine::GameObject* t) { s.scaleTarget = t; });
  });
  engine::ComponentRegistry::Register("CommonButtonDown", [](engine::GameObject& o, const json& p, engine::LayoutContext&) {
    auto* b = o.AddComponent<CommonButtonDown>();
    b->Index = Layout::Read<int>(p, "Index", 0);
    // The layout stores the enum as its integer value, so renumbering CommonButtonDownType changes
    // the meaning of existing layouts.
    b->downType = static_cast<CommonButtonDownType>(Layout::Read<int>(p, "downType", 0));
  });
  engine::ComponentRegistry::Register("EmptyImage", [](engine::GameObject& o, const json& p, engine::LayoutContext&) {
    o.AddComponent<EmptyImage>()->raycastTarget = Layout::Read<bool>(p, "raycastTarget", true);
  });
}

void RegisterEffects() {
  engine::ComponentRegistry::Register("CamerShake", [](engine::GameObject& o, const json&, engine::LayoutContext&) {
    o.AddComponent<CamerShake>();
  });
  engine::ComponentRegistry::Register("ChangeColorFade", [](engine::GameObject& o, const json&, engine::LayoutContext&) {
    o.AddComponent<ChangeColorFade>();
  });
  engine::ComponentRegistry::Register("CutoutMaskUI", [](engine::GameObject& o, const json& p, engine::LayoutContext&) {
    auto* img = o.AddComponent<CutoutMaskUI>();
    img->color = Layout::ReadColor(p, "color", img->color);
    img->raycastTarget = Layout::Read<bool>(p, "raycastTarget", img->raycastTarget);
    img->maskable = Layout::Read<bool>(p, "maskable", true);
    std::string atlas = Layout::Read<std::string>(p, "atlas", ""), sprite = Layout::Read<std::string>(p, "sprite", "");
    // A sprite is looked up by atlas and name together; with either one missing the image keeps no
    // sprite from here and draws with its color settings alone.
    if (!atlas.empty() && !sprite.empty()) img->Image::SetSprite(atlas, sprite);
  });
  engine::ComponentRegistry::Register("TextSpacing", [](engine::GameObject& o, const json& p, engine::LayoutContext&) {
    o.AddComponent<TextSpacing>()->Spacing = Layout::Read<float>(p, "Spacing", 5);
  });
  engine::ComponentRegistry::Register("TransBgMatControl", [](engine::GameObject& o, const json& p, engine::LayoutContext& ctx) {
    auto* t = o.AddComponent<TransBgMatControl>();
    t->speed = Layout::Read<float>(p, "speed", t->speed);
    t->isSelf = Layout::Read<bool>(p, "isSelf", true);
    // The layout names an object, but the field holds its Graphic; an object without one sets
    // target to null.
    LinkObject(t, p, "target", ctx, [](TransBgMatControl& s, engine::GameObject* g) { s.target = g->GetComponent<engine::Graphic>(); });
  });
  engine::ComponentRegistry::Register("UGUISpriteAnimation", [](engine::GameObject& o, const json& p, engine::LayoutContext&) {
    auto* a = o.AddComponent<UGUISpriteAnimation>();
    a->fps = Layout::Read<float>(p, "fps", a->fps);
    a->foward = Layout::Read<bool>(p, "foward", true);
    a->autoPlay = Layout::Read<bool>(p, "autoPlay", false);
    a->loop = Layout::Read<bool>(p, "loop", false);
    std::string atlas = Layout::Read<std::string>(p, "atlas", "");
    // Frames need the AssetStore service of a running app, so without a current app the list stays
    // empty and the other settings still apply.
    if (auto frames = p.find("frames"); frames != p.end() && frames->is_array() && engine::App::HasCurrent())
      for (auto& name : *frames)
        a->spriteFrames.push_back(name.is_string() ? engine::App::Current().Service<engine::AssetStore>().LoadSprite(
                                                         atlas, name.get<std::string>())
                                                   : nullptr);
  });
  engine::ComponentRegistry::Register("FPS", [](engine::GameObject& o, const json&, engine::LayoutContext&) {
    o.AddComponent<FPS>();
  });
  engine::ComponentRegistry::Register("ObjectPoolManager", [](engine::GameObject& o, const json& p, engine::LayoutContext& ctx) {
    auto* pool = o.AddComponent<ObjectPoolManager>();
    // SetMaxCount raises a negative value to 0, with which every copy handed back is destroyed
    // instead of queued. Left out, the limit stays at INT_MAX.
    pool->SetMaxCount(Layout::Read<int>(p, "maxCount", pool->MaxCount()));
    LinkObject(pool, p, "recovery", ctx, [](ObjectPoolManager& s, engine::GameObject* t) { s.recovery = t; });
  });
}

}  // namespace

void RegisterCoreComponents() {
  static bool done = false;
  if (done) return;
  // Set before the work starts, so a nested call would return at once instead of registering
  // everything again.
  done = true;
  engine::RegisterBuiltinComponents();
  RegisterInputWidgets();
  RegisterEffects();
}

}  // namespace Veltric
