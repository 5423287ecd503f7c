/*
 * Teaches the component registry to build the engine's components from a layout's JSON: the
 * callback for a type name adds the component to the object and copies its properties over. Plain
 * values are read at once, with the component's current value or a fixed one as the fallback.
 * References to other objects are paths, which may name something not built yet, so Link hands
 * them to the LayoutContext to resolve later. RegisterBuiltinComponents is the entry point and
 * does the work on its first call.
 */
#include "engine/ui/BuiltinComponents.h"

#include <algorithm>
#include <limits>

#include "engine/app/App.h"
#include "engine/assets/AssetStore.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {

using json = nlohmann::json;

// Turns a name into an enumerator by its position in the table, so names must list the enumerators
// in declaration order, counted from 0. With kMaterials, "Blur" is found at index 2 and becomes
// Material::Blur. A missing key reads as "" and, like an unknown or differently cased name, gives
// the fallback.
template <class E, size_t N>
E ReadEnum(const json& p, const char* key, const char* const (&names)[N], E fallback) {
  std::string v = Layout::Read<std::string>(p, key, "");
  for (size_t i = 0; i < N; ++i)
    if (v == names[i]) return static_cast<E>(i);
  return fallback;
}

// Used for both the text alignment and the child alignment of layout groups, so its order must fit
// both enums; "MiddleCenter" yields 4.
const char* const kAnchors[] = {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
// Same order as enum Material; a new shader variant needs its name added at the matching place.
const char* const kMaterials[] = {"Default", "Grey", "Blur"};
// Glyphs are rasterised at the font size: a huge one would take gigabytes.
constexpr int kMaxFontSize = 1024;
constexpr int kMaxInt = std::numeric_limits<int>::max();

// Each field is its own fallback, so a key the layout leaves out keeps whatever the component's
// constructor set.
void ReadGraphic(Graphic& g, const json& p) {
  g.color = Layout::ReadColor(p, "color", g.color);
  g.raycastTarget = Layout::Read<bool>(p, "raycastTarget", g.raycastTarget);
  g.material = ReadEnum(p, "material", kMaterials, g.material);
  g.uvOffset = Layout::ReadVec2(p, "uvOffset", g.uvOffset);
  g.cutout = Layout::Read<bool>(p, "cutout", g.cutout);
}

// A property naming another object of the layout, linked once the tree exists.
template <class T, class Set>
void Link(const json& p, const char* key, LayoutContext& ctx, Set set) {
  std::string path = Layout::Read<std::string>(p, key, "");
  if (path.empty()) return;
  // The path and the setter are copied into the deferred callback, but ctx is held by reference
  // and must outlive it. If the path resolves to nothing, the setter is not called. If the object
  // exists without a T, the setter still runs, with a null component and a valid object.
  ctx.Defer([path, &ctx, set] {
    if (GameObject* o = ctx.Resolve(path)) set(o->GetComponent<T>(), o);
  });
}

void ReadSelectable(Selectable& s, const json& p, LayoutContext& ctx) {
  s.SetInteractable(Layout::Read<bool>(p, "interactable", true));
  // The link runs after this function has returned, and the component may be gone by then, so the
  // callback holds a Ref and tests it instead of keeping the raw pointer.
  Ref<Selectable> self(&s);
  Link<Graphic>(p, "targetGraphic", ctx, [self](Graphic* g, GameObject*) {
    if (self) self->targetGraphic = g;
  });
}

// Trigger colliders and kinematic bodies, for the templates of moving pieces and their walls.
void RegisterPhysics() {
  // Captured by copy in the callbacks below, because they outlive this local variable.
  auto readCollider = [](Collider2D& c, const json& p) {
    c.offset = Layout::ReadVec2(p, "offset", c.offset);
    c.isTrigger = Layout::Read<bool>(p, "isTrigger", c.isTrigger);
  };
  ComponentRegistry::Register("BoxCollider2D", [readCollider](GameObject& o, const json& p, LayoutContext&) {
    auto* c = o.AddComponent<BoxCollider2D>();
    readCollider(*c, p);
    // An explicit size replaces the one taken from the object's rect; without the key, useRectSize
    // and size stay as constructed.
    if (p.contains("size")) {
      c->useRectSize = false;
      c->size = Layout::ReadVec2(p, "size", c->size);
    }
  });
  ComponentRegistry::Register("CircleCollider2D", [readCollider](GameObject& o, const json& p, LayoutContext&) {
    auto* c = o.AddComponent<CircleCollider2D>();
    readCollider(*c, p);
    c->radius = Layout::Read<float>(p, "radius", c->radius);
  });
  ComponentRegistry::Register("SkeletonGraphic", [](GameObject& o, const json& p, LayoutContext&) {
    ReadGraphic(*o.AddComponent<SkeletonGraphic>(), p);
  });
  ComponentRegistry::Register("Rigidbody2D", [](GameObject& o, const json& p, LayoutContext&) {
    // Defaults to true here, whatever the component itself starts with.
    o.AddComponent<Rigidbody2D>()->simulated = Layout::Read<bool>(p, "simulated", true);
  });
}

void RegisterAll() {
  ComponentRegistry::Register("Image", [](GameObject& o, const json& p, LayoutContext&) {
    auto* img = o.AddComponent<Image>();
    ReadGraphic(*img, p);
    // Any value but the exact word "Filled" gives a Simple image, a misspelt one included.
    img->type = Layout::Read<std::string>(p, "imageType", "Simple") == "Filled" ? Image::Type::Filled : Image::Type::Simple;
    // In the order of the image's fill method enum, as ReadEnum casts the index.
    const char* const methods[] = {"Horizontal", "Vertical", "Radial360"};
    img->fillMethod = ReadEnum(p, "fillMethod", methods, img->fillMethod);
    img->fillOrigin = Layout::Read<int>(p, "fillOrigin", 0, 0, 3);
    img->fillAmount = Layout::Read<float>(p, "fillAmount", 1);
    img->fillClockwise = Layout::Read<bool>(p, "fillClockwise", true);
    std::string atlas = Layout::Read<std::string>(p, "atlas", ""), sprite = Layout::Read<std::string>(p, "sprite", "");
    // A sprite is looked up by atlas and name together, so giving just one of the two leaves the
    // image without a sprite from the layout.
    if (!atlas.empty() && !sprite.empty()) img->SetSprite(atlas, sprite);
    // Comes after SetSprite, so that the native size is asked for once the sprite has been set.
    if (Layout::Read<bool>(p, "nativeSize", false)) img->SetNativeSize();
  });
  ComponentRegistry::Register("RawImage", [](GameObject& o, const json& p, LayoutContext&) {
    auto* img = o.AddComponent<RawImage>();
    ReadGraphic(*img, p);
    std::string tex = Layout::Read<std::string>(p, "texture", "");
    // Textures come from the running app's asset store. With no current App the name is ignored
    // and the other properties are still read, so a layout can be built without one.
    if (!tex.empty() && App::HasCurrent()) img->texture = App::Current().Service<AssetStore>().LoadTexture(tex);
    // Position and size are separate keys in the layout but one rect in the component; the
    // defaults give {0, 0, 1, 1}, the whole texture.
    Vec2 uvPos = Layout::ReadVec2(p, "uvPos", {0, 0}), uvSize = Layout::ReadVec2(p, "uvSize", {1, 1});
    img->uvRect = {uvPos.x, uvPos.y, uvSize.x, uvSize.y};
  });
  ComponentRegistry::Register("Text", [](GameObject& o, const json& p, LayoutContext&) {
    auto* t = o.AddComponent<Text>();
    ReadGraphic(*t, p);
    t->SetText(Layout::Read<std::string>(p, "text", ""));
    t->fontSize = Layout::Read<int>(p, "fontSize", t->fontSize, 1, kMaxFontSize);
    t->alignment = ReadEnum(p, "alignment", kAnchors, t->alignment);
    t->lineSpacing = Layout::Read<float>(p, "lineSpacing", t->lineSpacing);
    t->wrap = Layout::Read<bool>(p, "wrap", t->wrap);
    t->richText = Layout::Read<bool>(p, "richText", t->richText);
  });
  ComponentRegistry::Register("Button", [](GameObject& o, const json& p, LayoutContext& ctx) {
    ReadSelectable(*o.AddComponent<Button>(), p, ctx);
  });
  ComponentRegistry::Register("ToggleGroup", [](GameObject& o, const json& p, LayoutContext&) {
    o.AddComponent<ToggleGroup>()->allowSwitchOff = Layout::Read<bool>(p, "allowSwitchOff", false);
  });
  ComponentRegistry::Register("Toggle", [](GameObject& o, const json& p, LayoutContext& ctx) {
    auto* t = o.AddComponent<Toggle>();
    ReadSelectable(*t, p, ctx);
    // Set without notifying, as loading a layout is not a user's change. The group is joined
    // later, when the deferred link runs, so the toggle already has its isOn state by then.
    t->SetIsOnWithoutNotify(Layout::Read<bool>(p, "isOn", false));
    Ref<Toggle> self(t);
    Link<Graphic>(p, "graphic", ctx, [self](Graphic* g, GameObject*) {
      if (self) self->graphic = g;
    });
    Link<ToggleGroup>(p, "group", ctx, [self](ToggleGroup* g, GameObject*) {
      if (self) self->SetGroup(g);
    });
  });
  ComponentRegistry::Register("CanvasGroup", [](GameObject& o, const json& p, LayoutContext&) {
    auto* g = o.AddComponent<CanvasGroup>();
    g->alpha = Layout::Read<float>(p, "alpha", 1);
    g->interactable = Layout::Read<bool>(p, "interactable", true);
    g->blocksRaycasts = Layout::Read<bool>(p, "blocksRaycasts", true);
  });
  ComponentRegistry::Register("Mask", [](GameObject& o, const json& p, LayoutContext&) {
    o.AddComponent<Mask>()->showMaskGraphic = Layout::Read<bool>(p, "showMaskGraphic", true);
  });
  ComponentRegistry::Register("RectMask2D", [](GameObject& o, const json&, LayoutContext&) { o.AddComponent<RectMask2D>(); });
  // Shared by the vertical and horizontal groups, whose settings are the same; copied into both
  // callbacks since it is a local.
  auto readLinear = [](LinearLayoutGroup& g, const json& p) {
    // Padding is taken only as an array of exactly four numbers, stored in the order of the
    // padding struct's fields. Anything else, such as [8, 8, 4], is ignored as a whole and the
    // group keeps its own padding. Checking the types first matters because get<float>() throws on
    // a string.
    if (auto pad = p.find("padding"); pad != p.end() && pad->is_array() && pad->size() == 4 &&
                                      std::all_of(pad->begin(), pad->end(), [](const json& v) { return v.is_number(); }))
      g.padding = {(*pad)[0].get<float>(), (*pad)[1].get<float>(), (*pad)[2].get<float>(), (*pad)[3].get<float>()};
    g.spacing = Layout::Read<float>(p, "spacing", 0);
    g.childAlignment = ReadEnum(p, "childAlignment", kAnchors, g.childAlignment);
    g.childControlWidth = Layout::Read<bool>(p, "childControlWidth", false);
    g.childControlHeight = Layout::Read<bool>(p, "childControlHeight", false);
    g.childForceExpandWidth = Layout::Read<bool>(p, "childForceExpandWidth", false);
    g.childForceExpandHeight = Layout::Read<bool>(p, "childForceExpandHeight", false);
  };
  ComponentRegistry::Register("VerticalLayoutGroup", [readLinear](GameObject& o, const json& p, LayoutContext&) {
    readLinear(*o.AddComponent<VerticalLayoutGroup>(), p);
  });
  ComponentRegistry::Register("HorizontalLayoutGroup", [readLinear](GameObject& o, const json& p, LayoutContext&) {
    readLinear(*o.AddComponent<HorizontalLayoutGroup>(), p);
  });
  ComponentRegistry::Register("GridLayoutGroup", [](GameObject& o, const json& p, LayoutContext&) {
    auto* g = o.AddComponent<GridLayoutGroup>();
    g->cellSize = Layout::ReadVec2(p, "cellSize", g->cellSize);
    g->spacing = Layout::ReadVec2(p, "spacing", g->spacing);
    // Index order again: "FixedColumnCount" becomes enumerator 1.
    const char* const constraints[] = {"Flexible", "FixedColumnCount", "FixedRowCount"};
    g->constraint = ReadEnum(p, "constraint", constraints, g->constraint);
    // The lower limit is 1, since a grid with zero columns or rows could not place a child.
    g->constraintCount = Layout::Read<int>(p, "constraintCount", 1, 1, kMaxInt);
  });
  ComponentRegistry::Register("ContentSizeFitter", [](GameObject& o, const json& p, LayoutContext&) {
    auto* f = o.AddComponent<ContentSizeFitter>();
    const char* const fits[] = {"Unconstrained", "PreferredSize"};
    f->horizontalFit = ReadEnum(p, "horizontalFit", fits, f->horizontalFit);
    f->verticalFit = ReadEnum(p, "verticalFit", fits, f->verticalFit);
  });
  ComponentRegistry::Register("LayoutElement", [](GameObject& o, const json& p, LayoutContext&) {
    auto* e = o.AddComponent<LayoutElement>();
    e->ignoreLayout = Layout::Read<bool>(p, "ignoreLayout", false);
    // An absent size is stored as -1, which keeps it distinct from an explicit 0.
    e->preferredWidth = Layout::Read<float>(p, "preferredWidth", -1);
    e->preferredHeight = Layout::Read<float>(p, "preferredHeight", -1);
  });
  ComponentRegistry::Register("ScrollRect", [](GameObject& o, const json& p, LayoutContext& ctx) {
    auto* s = o.AddComponent<ScrollRect>();
    s->horizontal = Layout::Read<bool>(p, "horizontal", true);
    s->vertical = Layout::Read<bool>(p, "vertical", true);
    Ref<ScrollRect> self(s);
    // Content and viewport are plain objects, so Link looks for any Component and the callback
    // uses just the object, ignoring the component pointer.
    Link<Component>(p, "content", ctx, [self](Component*, GameObject* target) {
      if (self) self->content = target;
    });
    Link<Component>(p, "viewport", ctx, [self](Component*, GameObject* target) {
      if (self) self->viewport = target;
    });
  });
  ComponentRegistry::Register("InputField", [](GameObject& o, const json& p, LayoutContext& ctx) {
    auto* f = o.AddComponent<InputField>();
    ReadSelectable(*f, p, ctx);
    f->characterLimit = Layout::Read<int>(p, "characterLimit", 0, 0, kMaxInt);
    Ref<InputField> self(f);
    Link<Text>(p, "textComponent", ctx, [self](Text* t, GameObject*) {
      if (self) self->textComponent = t;
    });
    Link<Component>(p, "placeholder", ctx, [self](Component*, GameObject* target) {
      if (self) self->placeholder = target;
    });
  });
  ComponentRegistry::Register("Slider", [](GameObject& o, const json& p, LayoutContext& ctx) {
    auto* s = o.AddComponent<Slider>();
    ReadSelectable(*s, p, ctx);
    s->minValue = Layout::Read<float>(p, "minValue", 0);
    s->maxValue = Layout::Read<float>(p, "maxValue", 1);
    s->wholeNumbers = Layout::Read<bool>(p, "wholeNumbers", false);
    // The value goes in after the range and wholeNumbers, so the setter works with the layout's
    // limits, say 0 to 10, and not with the defaults.
    s->SetValueWithoutNotify(Layout::Read<float>(p, "value", 0));
    Ref<Slider> self(s);
    Link<Component>(p, "fillRect", ctx, [self](Component*, GameObject* target) {
      if (self) {
        self->fillRect = target;
        // When the value was first set, the fill object was not linked yet. Setting the same value
        // again lets the setter act on the fill, still without notifying listeners.
        self->SetValueWithoutNotify(self->value());
      }
    });
  });
  ComponentRegistry::Register("EventTrigger", [](GameObject& o, const json&, LayoutContext&) { o.AddComponent<EventTrigger>(); });
  RegisterPhysics();
}

}  // namespace

void RegisterBuiltinComponents() {
  static bool done = false;
  if (done) return;
  // Set before registering, so a call made while RegisterAll runs returns at once.
  done = true;
  RegisterAll();
}

}  // namespace engine
