/*
 * Expands placeholders in one left-to-right pass, copying whatever is not a valid placeholder.
 * Inserted arguments are not scanned again, so braces inside them stay literal.
 */
#include "engine/text/Format.h"

#include <charconv>

namespace engine::text::detail {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads "{digits}" at `pos`; on success returns the index and sets `end` past the '}'.
bool ReadPlaceholder(std::string_view pattern, size_t pos, size_t& index, size_t& end) {
  size_t digitsEnd = pos + 1;
  while (digitsEnd < pattern.size() && IsDigit(pattern[digitsEnd])) ++digitsEnd;
  // Rejects "{}", an unclosed "{12" and anything but digits before the brace.
  if (digitsEnd == pos + 1 || digitsEnd >= pattern.size() || pattern[digitsEnd] != '}') return false;
  auto [ptr, ec] = std::from_chars(pattern.data() + pos + 1, pattern.data() + digitsEnd, index);
  if (ec != std::errc()) return false;  // too many digits to be an index
  end = digitsEnd + 1;
  return true;
}

}  // namespace

std::string FormatArgs(std::string_view pattern, const std::string* args, size_t count) {
  std::string out;
  out.reserve(pattern.size());
  size_t pos = 0;
  while (pos < pattern.size()) {
    const char c = pattern[pos];
    const bool doubled = pos + 1 < pattern.size() && pattern[pos + 1] == c;
    // Doubled braces are tested first: "{{0}}" becomes "{0}" and no argument is inserted.
    if ((c == '{' || c == '}') && doubled) {
      out += c;
      pos += 2;
      continue;
    }
    size_t index = 0, end = 0;
    // With two arguments "{2}" fails the index test, so its brace is copied and the rest follows
    // as plain text.
    if (c == '{' && ReadPlaceholder(pattern, pos, index, end) && index < count) {
      out += args[index];
      pos = end;
      continue;
    }
    out += c;
    ++pos;
  }
  return out;
}

std::string FormatUnsigned(uint64_t value) {
  // The largest 64-bit value has 20 digits, so to_chars cannot run out of room.
  char buffer[24];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace engine::text::detail
