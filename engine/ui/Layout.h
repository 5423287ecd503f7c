#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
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

  // Deepest object tree a layout may have; a deeper one is refused whole.
  static constexpr int kMaxDepth = 64;

  // Property readers shared by factories; absent or mistyped values keep the fallback. A number
  // the field's type cannot hold (an int of 3e9, a float of 1e300), or one outside [min, max],
  // keeps the fallback too, with an error naming the layout and the field.
  static Vec2 ReadVec2(const nlohmann::json& props, const char* key, Vec2 fallback);
  static Color ReadColor(const nlohmann::json& props, const char* key, Color fallback);
  template <class T>
  static T Read(const nlohmann::json& props, const char* key, T fallback) {
    auto it = props.find(key);
    if (it == props.end()) return fallback;
    if constexpr (std::is_same_v<T, bool>) return it->is_boolean() ? it->template get<bool>() : fallback;
    else if constexpr (std::is_arithmetic_v<T>) return it->is_number() ? Number<T>(*it, key, fallback) : fallback;
    else return it->is_string() ? it->template get<T>() : fallback;
  }
  template <class T>
  static T Read(const nlohmann::json& props, const char* key, T fallback, T min, T max) {
    static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>, "ranges are for counts and sizes");
    auto it = props.find(key);
    if (it == props.end()) return fallback;
    T value = Read<T>(props, key, fallback);
    if (value >= min && value <= max) return value;
    ReportBadField(key, *it, "outside " + std::to_string(min) + ".." + std::to_string(max));
    return fallback;
  }

 private:
  static GameObject* Build(const nlohmann::json& node, Scene& scene, GameObject* parent, LayoutContext& ctx);
  static int Depth(const nlohmann::json& tree);
  // Logs a refused field of the layout being instantiated.
  static void ReportBadField(const char* key, const nlohmann::json& value, const std::string& why);

  // A JSON number as T when T holds it (an integer field takes a decimal number's whole part).
  template <class T>
  static T Number(const nlohmann::json& value, const char* key, T fallback) {
    using Limits = std::numeric_limits<T>;
    if constexpr (std::is_integral_v<T>) {
      if (value.is_number_unsigned()) {
        auto u = value.template get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(Limits::max())) return static_cast<T>(u);
      } else if (value.is_number_integer()) {
        auto i = value.template get<std::int64_t>();
        if (std::in_range<T>(i)) return static_cast<T>(i);
      } else {
        // [-2^digits, 2^digits) are exact doubles, so the test itself cannot round.
        double whole = std::trunc(value.template get<double>());
        double bound = std::ldexp(1.0, Limits::digits);
        if (whole >= (std::is_signed_v<T> ? -bound : 0.0) && whole < bound) return static_cast<T>(whole);
      }
    } else {
      double d = value.template get<double>();
      if (std::isfinite(d) && std::fabs(d) <= static_cast<double>(Limits::max())) return static_cast<T>(d);
    }
    ReportBadField(key, value, "out of range");
    return fallback;
  }
};

}  // namespace engine
