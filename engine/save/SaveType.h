#pragma once

// Which C++ types a save file can hold, and the type tag stored beside each value so that a
// value is only ever read back as the type it was saved with.
//
//   bool "bool", std::int32_t "int", std::int64_t "int64", float "float", double "double",
//   std::string "string", std::vector<T> "list<T>", std::map<int, T> "map<int,T>",
//   std::optional<T> "optional<T>" (stored as null when empty; a list entry that may be missing
//   is a std::vector<std::optional<Record>>), and records "record:<qualified type name>".
//
// A record is any class whose fields are declared once with NLOHMANN_DEFINE_TYPE_INTRUSIVE or
// NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE (or that has its own to_json/from_json). Its tag carries the
// type name, so renaming or moving a record class changes its tag. A record with an optional
// field must include this header before declaring its fields. A record declares all its fields:
// loads after a save share a copy of the value saved rather than decode its text again.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/save/JsonOptional.h"


namespace engine {

// A record declares its own conversions, found next to the type.
template <class T>
concept SaveRecord = std::is_class_v<T> && std::is_default_constructible_v<T> &&
                     requires(nlohmann::json& out, const nlohmann::json& in, const T& value, T& target) {
                       to_json(out, value);
                       from_json(in, target);
                     };

// The readable name of a type, used in record tags.
std::string SaveTypeName(const std::type_info& type);

template <class T>
struct SaveType {
  static_assert(SaveRecord<T>,
                "this type cannot be saved: use a supported value type, or declare the record's "
                "fields with NLOHMANN_DEFINE_TYPE_INTRUSIVE / NON_INTRUSIVE");
  static const std::string& Tag() {
    static const std::string tag = "record:" + SaveTypeName(typeid(T));
    return tag;
  }
};

template <>
struct SaveType<bool> {
  static const std::string& Tag() {
    static const std::string tag = "bool";
    return tag;
  }
};
template <>
struct SaveType<std::int32_t> {
  static const std::string& Tag() {
    static const std::string tag = "int";
    return tag;
  }
};
template <>
struct SaveType<std::int64_t> {
  static const std::string& Tag() {
    static const std::string tag = "int64";
    return tag;
  }
};
template <>
struct SaveType<float> {
  static const std::string& Tag() {
    static const std::string tag = "float";
    return tag;
  }
};
template <>
struct SaveType<double> {
  static const std::string& Tag() {
    static const std::string tag = "double";
    return tag;
  }
};
template <>
struct SaveType<std::string> {
  static const std::string& Tag() {
    static const std::string tag = "string";
    return tag;
  }
};
template <class T>
struct SaveType<std::vector<T>> {
  static const std::string& Tag() {
    static const std::string tag = "list<" + SaveType<T>::Tag() + ">";
    return tag;
  }
};
template <class K, class V>
struct SaveType<std::map<K, V>> {
  static_assert(std::is_same_v<K, int>, "saved maps are keyed by int");
  static const std::string& Tag() {
    static const std::string tag = "map<int," + SaveType<V>::Tag() + ">";
    return tag;
  }
};
template <class T>
struct SaveType<std::optional<T>> {
  static const std::string& Tag() {
    static const std::string tag = "optional<" + SaveType<T>::Tag() + ">";
    return tag;
  }
};

}  // namespace engine
