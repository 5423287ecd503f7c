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
// field must include this header before declaring its fields.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

namespace nlohmann {

// nlohmann-json 3.11.2 has no std::optional conversion; empty is null.
template <class T>
struct adl_serializer<std::optional<T>> {
  static void to_json(json& j, const std::optional<T>& value) {
    if (value) {
      j = *value;
    } else {
      j = nullptr;
    }
  }
  static void from_json(const json& j, std::optional<T>& value) {
    if (j.is_null()) {
      value.reset();
    } else {
      value = j.get<T>();
    }
  }
};

}  // namespace nlohmann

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
  static std::string Tag() { return "record:" + SaveTypeName(typeid(T)); }
};

template <>
struct SaveType<bool> {
  static std::string Tag() { return "bool"; }
};
template <>
struct SaveType<std::int32_t> {
  static std::string Tag() { return "int"; }
};
template <>
struct SaveType<std::int64_t> {
  static std::string Tag() { return "int64"; }
};
template <>
struct SaveType<float> {
  static std::string Tag() { return "float"; }
};
template <>
struct SaveType<double> {
  static std::string Tag() { return "double"; }
};
template <>
struct SaveType<std::string> {
  static std::string Tag() { return "string"; }
};
template <class T>
struct SaveType<std::vector<T>> {
  static std::string Tag() { return "list<" + SaveType<T>::Tag() + ">"; }
};
template <class K, class V>
struct SaveType<std::map<K, V>> {
  static_assert(std::is_same_v<K, int>, "saved maps are keyed by int");
  static std::string Tag() { return "map<int," + SaveType<V>::Tag() + ">"; }
};
template <class T>
struct SaveType<std::optional<T>> {
  static std::string Tag() { return "optional<" + SaveType<T>::Tag() + ">"; }
};

}  // namespace engine
