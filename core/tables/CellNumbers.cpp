/*
 * Parses number cells in two stages: the exact fast path sees the untouched text first, and what
 * it refuses goes, trimmed, to the general engine parser.
 */
#include "core/tables/CellNumbers.h"

#include "engine/text/Numbers.h"

namespace Veltric {

namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

}  // namespace

// The result still points into the caller's characters, so it must not outlive them. A cell of
// nothing but white space comes back empty.
std::string_view TrimCell(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::optional<int> ParseCellInt(std::string_view text) {
  // A cell such as "12\r" is refused here because of the "\r", then trimmed and parsed as 12
  // below.
  if (int value = 0; ReadShortInt(text, value)) return value;
  return engine::text::ParseInt(TrimCell(text));
}

std::optional<float> ParseCellFloat(std::string_view text) {
  if (float value = 0; ReadShortFloat(text, value)) return value;
  return engine::text::ParseFloat(TrimCell(text));
}

}  // namespace Veltric
