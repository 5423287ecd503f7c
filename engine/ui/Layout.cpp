/*
 * Turns a JSON tree into game objects. Instantiate checks the shape and depth, Build creates each
 * object with its rect, components and children, and the deferred functions run once the whole
 * tree exists. Components come from factories looked up by type name in ComponentRegistry. Bad
 * vectors and colours fall back to defaults and unknown types are skipped, so one such mistake
 * does not stop the rest of the layout.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/BuiltinComponents.h"

namespace engine {

namespace {

// The layout being instantiated, for the names in field errors; instantiations may nest.
const std::string* g_building = nullptr;

// Built on first use, so Register works even when called while other globals are still being
// initialised.
std::map<std::string, ComponentFactory>& Factories() {
  static std::map<std::string, ComponentFactory> factories;
  return factories;
}

}  // namespace

void ComponentRegistry::Register(const std::string& type, ComponentFactory factory) {
  Factories()[type] = std::move(factory);
}

const ComponentFactory* ComponentRegistry::Find(const std::string& type) {
  RegisterBuiltinComponents();
  auto it = Factories().find(type);
  // The pointer stays good when more types are registered, since map nodes do not move.
  return it == Factories().end() ? nullptr : &it->second;
}

// During Build the root is already set, but objects later in the tree do not exist yet; a path to
// one of them resolves only from a deferred function.
GameObject* LayoutContext::Resolve(const std::string& path) const {
  if (path.empty() || path == ".") return root;
  GameObject* o = root ? root->Find(path) : nullptr;
  if (!o) Log::Error("layout ", layoutName, ": no object \"", path, "\"");
  return o;
}

void Layout::ReportBadField(const char* key, const nlohmann::json& value, const std::string& why) {
  Log::Error("layout ", g_building ? *g_building : std::string("?"), ": field \"", key, "\" is ", value.dump(), ", ", why,
             "; default kept");
}

Vec2 Layout::ReadVec2(const nlohmann::json& props, const char* key, Vec2 fallback) {
  auto it = props.find(key);
  if (it == props.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
    return fallback;
  // Infinity marks an element that Number turned down. The vector is then dropped whole, so one
  // good half is never mixed with a fallback half.
  constexpr float kBad = std::numeric_limits<float>::infinity();
  Vec2 v{Number<float>((*it)[0], key, kBad), Number<float>((*it)[1], key, kBad)};
  return v.x == kBad || v.y == kBad ? fallback : v;
}

Color Layout::ReadColor(const nlohmann::json& props, const char* key, Color fallback) {
  auto it = props.find(key);
  if (it == props.end()) return fallback;
  if (it->is_array() && (it->size() == 3 || it->size() == 4)) {
    // Alpha stays 1 when only three channels are given.
    float channels[4] = {0, 0, 0, 1};
    constexpr float kBad = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < it->size(); ++i) {
      if (!(*it)[i].is_number()) return fallback;
      channels[i] = Number<float>((*it)[i], key, kBad);
      if (channels[i] == kBad) return fallback;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
  }
  if (it->is_string()) {
    std::string s = it->get<std::string>();
    if (!s.empty() && s[0] == '#') s.erase(0, 1);
    if (s.size() != 6 && s.size() != 8) return fallback;
    unsigned v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < s.size() / 2; ++i) {
      try {
        size_t used = 0;
        v[i] = static_cast<unsigned>(std::stoul(s.substr(i * 2, 2), &used, 16));
        // Refuses a pair read only in part: for "1G" stoul stops after one digit. "#FF8000" gives
        // 255, 128, 0 and the default alpha 255, so about (1, 0.5, 0, 1).
        if (used != 2) return fallback;
      } catch (const std::exception&) {
        return fallback;
      }
    }
    return {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
  }
  return fallback;
}

GameObject* Layout::Instantiate(const nlohmann::json& tree, Scene& scene, GameObject* parent, const std::string& layoutName) {
  if (!tree.is_object()) {
    Log::Error("layout ", layoutName, ": the document is not an object");
    return nullptr;
  }
  // Checked before anything is built, so a refused layout leaves nothing behind.
  if (Depth(tree) > kMaxDepth) {
    Log::Error("layout ", layoutName, ": objects nested deeper than ", kMaxDepth, " levels");
    return nullptr;
  }
  LayoutContext ctx;
  ctx.layoutName = layoutName;
  // A factory may instantiate another layout; the outer name is put back on every way out,
  // exceptions included.
  const std::string* outer = std::exchange(g_building, &ctx.layoutName);
  struct Restore {
    const std::string* outer;
    ~Restore() { g_building = outer; }
  } restore{outer};
  GameObject* root = Build(tree, scene, parent, ctx);
  ctx.root = root;
  // Runs after Build has returned, so a function may resolve any object of the tree, whatever the
  // build order.
  for (auto& fn : ctx.deferred_) fn();
  return root;
}

int Layout::Depth(const nlohmann::json& tree) {
  // Without recursion: the tree may be far deeper than the stack allows.
  std::vector<std::pair<const nlohmann::json*, int>> open{{&tree, 1}};
  int deepest = 0;
  while (!open.empty()) {
    auto [node, depth] = open.back();
    open.pop_back();
    deepest = std::max(deepest, depth);
    // Past the limit the true depth no longer matters, so the result is exact only up to
    // kMaxDepth.
    if (deepest > kMaxDepth) break;
    if (auto ch = node->find("children"); ch != node->end() && ch->is_array())
      for (const auto& c : *ch)
        if (c.is_object()) open.emplace_back(&c, depth + 1);
  }
  return deepest;
}

GameObject* Layout::Build(const nlohmann::json& node, Scene& scene, GameObject* parent, LayoutContext& ctx) {
  GameObject* o = scene.Create(Read<std::string>(node, "name", "GameObject"), parent);
  // Set by the outermost call only, so paths resolve against the layout's top object and nested
  // calls can tell they are not the root.
  if (!ctx.root) ctx.root = o;
  // Inactive while built, so components wake up with their properties applied.
  bool active = Read<bool>(node, "active", true);
  o->SetActive(false);
  o->SetTag(Read<std::string>(node, "tag", "Untagged"));
  if (auto r = node.find("rect"); r != node.end() && r->is_object()) {
    RectTransform& t = o->transform();
    t.anchorMin = ReadVec2(*r, "anchorMin", t.anchorMin);
    t.anchorMax = ReadVec2(*r, "anchorMax", t.anchorMax);
    t.pivot = ReadVec2(*r, "pivot", t.pivot);
    t.sizeDelta = ReadVec2(*r, "sizeDelta", t.sizeDelta);
    if (r->contains("size")) t.SetSize(ReadVec2(*r, "size", t.size()));
    t.anchoredPosition = ReadVec2(*r, "pos", t.anchoredPosition);
    t.localEulerAngles.z = Read<float>(*r, "rotation", 0);
    Vec2 s = ReadVec2(*r, "scale", {1, 1});
    t.localScale = {s.x, s.y, 1};
  }
  if (auto cs = node.find("components"); cs != node.end() && cs->is_array()) {
    for (const auto& c : *cs) {
      std::string type = Read<std::string>(c, "type", "");
      const ComponentFactory* f = ComponentRegistry::Find(type);
      if (!f) {
        Log::Error("layout ", ctx.layoutName, ": unknown component type \"", type, "\" on ", o->name());
        // The object keeps its other components and its children.
        continue;
      }
      (*f)(*o, c, ctx);
    }
  }
  // The recursion is bounded, because Instantiate has refused trees deeper than kMaxDepth.
  if (auto ch = node.find("children"); ch != node.end() && ch->is_array())
    for (const auto& c : *ch)
      if (c.is_object()) Build(c, scene, o, ctx);
  if (active) {
    // Children activate with their parent; the root waits until the whole tree is linked.
    if (o != ctx.root) o->SetActive(true);
    else ctx.Defer([o] { o->SetActive(true); });
  }
  return o;
}

}  // namespace engine
