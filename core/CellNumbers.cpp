/*
 * Reads numbers from table cells strictly: the trimmed cell must be one whole number, or the
 * result is empty. Both parsers trim, drop a plus sign, convert, and then check that no text is
 * left over.
 */
#include "core/CellNumbers.h"

#include <charconv>
#include <cmath>

namespace Veltric {

namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// from_chars rejects a leading '+', which the tables may use.
std::string_view DropPlus(std::string_view text) {
  // "+5" becomes "5", while "+-5" and a lone "+" keep their plus and so fail to parse.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') {
    text.remove_prefix(1);
  }
  return text;
}

}  // namespace

std::string_view TrimCell(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::optional<int> ParseCellInt(std::string_view text) {
  text = DropPlus(TrimCell(text));
  if (text.empty()) return std::nullopt;
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The end check rejects "12a" and "1.5"; the error code catches values outside the int range.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::optional<float> ParseCellFloat(std::string_view text) {
  text = DropPlus(TrimCell(text));
  if (text.empty()) return std::nullopt;
  float value = 0.0f;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
  // from_chars accepts "inf" and "nan", so finiteness needs its own test.
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace Veltric
