#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace Veltric {

// Locale-free parsing of table cells. Surrounding white space is tolerated (tables are
// hand-edited and raw rows may still carry "\r"), anything else that is not part of the
// number makes the cell unreadable.
std::optional<int> ParseCellInt(std::string_view text);
std::optional<float> ParseCellFloat(std::string_view text);

// Exact fast paths of the two for the bulk of the cells, without white space: "[-]digits" of
// up to nine digits, and "[-]digits[.digits]" of up to seven digits. False leaves the text to
// the general parsers, which give the same value for any text these accept. Inline: the row
// reader calls them for every number cell.
inline bool ReadShortInt(std::string_view text, int& value) {
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  // Nine digits cannot overflow an int.
  if (text.empty() || text.size() > 9) return false;
  int magnitude = 0;
  for (char c : text) {
    const unsigned digit = static_cast<unsigned char>(c) - unsigned{'0'};
    if (digit > 9) return false;
    magnitude = magnitude * 10 + static_cast<int>(digit);
  }
  value = negative ? -magnitude : magnitude;
  return true;
}

// Read as an exact integer over an exact power of ten: one division rounds exactly as the
// general parser does.
inline bool ReadShortFloat(std::string_view text, float& value) {
  constexpr std::array<float, 8> kPowers{1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f};
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  const size_t point = text.find('.');
  const size_t fraction = point == std::string_view::npos ? 0 : text.size() - point - 1;
  const size_t digits = text.size() - (point == std::string_view::npos ? 0 : 1);
  if (digits == 0 || digits > 7 || point == 0 || (point != std::string_view::npos && fraction == 0)) return false;
  int mantissa = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (i == point) continue;
    const unsigned digit = static_cast<unsigned char>(text[i]) - unsigned{'0'};
    if (digit > 9) return false;
    mantissa = mantissa * 10 + static_cast<int>(digit);
  }
  value = static_cast<float>(mantissa) / kPowers[fraction];
  if (negative) value = -value;
  return true;
}

// Removes ASCII white space at both ends.
std::string_view TrimCell(std::string_view text);

}  // namespace Veltric
