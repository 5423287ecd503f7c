#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Math.h"

namespace engine {

class GameObject;
class Scene;

// State of one layout instantiation, handed to component factories.
class LayoutContext {
 public:
  std::string layoutName;
  GameObject* root = nullptr;

  // Runs after the whole tree exists: for properties that name other objects of the layout.
  void Defer(std::function<void()> fn) { deferred_.push_back(std::move(fn)); }
  // Object by path relative to the layout's root ("" or "." is the root); logs an error naming the layout.
  GameObject* Resolve(const std::string& path) const;

 private:
  friend class Layout;
  std::vector<std::function<void()>> deferred_;
};

// Adds a component to the object and applies its JSON properties.
using ComponentFactory = std::function<void(GameObject&, const nlohmann::json& props, LayoutContext&)>;

// Component types that layouts can name; the engine's widgets are registered on first use,
// game components register themselves under their class name.
class ComponentRegistry {
 public:
  static void Register(const std::string& type, ComponentFactory factory);
  static const ComponentFactory* Find(const std::string& type);
};

// Layout and template JSON: a tree of
//   {name, active, tag, rect{anchorMin, anchorMax, pivot, size | sizeDelta, pos, rotation, scale},
//    components[{type, ...props}], children[...]}
class Layout {
 public:
  // Builds the tree under parent; null (with an error naming the layout) when it is not an object.
  static GameObject* Instantiate(const nlohmann::json& tree, Scene& scene, GameObject* parent, const std::string& layoutName);

  // Property readers shared by factories; absent or mistyped values keep the fallback.
  static Vec2 ReadVec2(const nlohmann::json& props, const char* key, Vec2 fallback);
  static Color ReadColor(const nlohmann::json& props, const char* key, Color fallback);
  template <class T>
  static T Read(const nlohmann::json& props, const char* key, T fallback) {
    auto it = props.find(key);
    if (it == props.end()) return fallback;
    if constexpr (std::is_same_v<T, bool>) return it->is_boolean() ? it->template get<bool>() : fallback;
    else if constexpr (std::is_arithmetic_v<T>) return it->is_number() ? it->template get<T>() : fallback;
    else return it->is_string() ? it->template get<T>() : fallback;
  }

 private:
  static GameObject* Build(const nlohmann::json& node, Scene& scene, GameObject* parent, LayoutContext& ctx);
};

}  // namespace engine
