#pragma once

#include <optional>

#include <nlohmann/json.hpp>

// Optional values in saved records: empty is stored as null.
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
