#pragma once

#include <array>
#include <cstdint>
#include <locale>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/text/Numbers.h"

namespace engine::text {

namespace detail {

// Fills "{0}".."{n}" in `pattern` from `args`; see Format.
std::string FormatArgs(std::string_view pattern, const std::string* args, size_t count);
std::string FormatUnsigned(uint64_t value);

template <typename T>
std::string ArgumentText(const T& value) {
  if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
    return value ? std::string(value) : std::string();
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(std::string_view(value));
  } else if constexpr (std::is_same_v<T, char>) {
    return std::string(1, value);
  } else if constexpr (std::is_same_v<T, float>) {
    return FormatFloat(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    return FormatDouble(static_cast<double>(value));
  } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool> && std::is_signed_v<T>) {
    return FormatInt(value);
  } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
    return FormatUnsigned(value);
  } else {
    // Any other streamable type; the classic locale keeps digits free of grouping marks.
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << value;
    return out.str();
  }
}

}  // namespace detail

// Composite formatting: "{0}岁{1}" with the arguments in order. "{{" and "}}" stand for
// literal braces. A placeholder whose index has no argument, or that is not a plain
// "{digits}", stays in the text as written: a wrong table text shows up on screen
// instead of taking the game down. Numbers use the locale-free forms of Numbers.h.
template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  const std::array<std::string, sizeof...(Args)> texts{detail::ArgumentText(args)...};
  return detail::FormatArgs(pattern, texts.data(), texts.size());
}

}  // namespace engine::text
