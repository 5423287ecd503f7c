#include "engine/text/Numbers.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace engine::text {

namespace {

// std::from_chars takes '-' but not '+'; a single '+' is allowed before a digit or '.'.
bool StripPlus(std::string_view& text) {
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (text.empty() || text.front() == '+' || text.front() == '-') return false;
  }
  return true;
}

template <typename T>
std::optional<T> ParseInteger(std::string_view text) {
  if (!StripPlus(text)) return std::nullopt;
  T value{};
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

template <typename T>
std::optional<T> ParseFloating(std::string_view text) {
  if (!StripPlus(text)) return std::nullopt;
  T value{};
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
  // A NaN or infinity from data would silently poison every sum it reaches.
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

template <typename T>
std::string FormatFloating(T value) {
  // Large enough for the shortest fixed form of any value below 1e15 and any exponent form.
  char buffer[64];
  const T magnitude = std::fabs(value);
  const bool plain = magnitude == T(0) || (magnitude >= T(1e-5) && magnitude < T(1e15));
  auto result = plain ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
                      : std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) { return ParseInteger<int>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return ParseInteger<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseFloating<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseFloating<double>(text); }

std::string FormatFloat(float value) { return FormatFloating(value); }
std::string FormatDouble(double value) { return FormatFloating(value); }

std::string FormatInt(int64_t value) {
  char buffer[24];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace engine::text
