/*
 * Works on single bytes with no regard to locale or character boundaries, and copies its results
 * into new strings that may outlive the input view.
 */
#include "engine/text/Strings.h"

namespace engine::text {

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> fields;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      fields.emplace_back(text.substr(start));
      return fields;
    }
    fields.emplace_back(text.substr(start, end - start));
    // After a trailing separator start equals text.size(), which substr still accepts: "a," gives
    // {"a", ""}.
    start = end + 1;
  }
}

std::string Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\r\f\v";
  const size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(kSpace);
  return std::string(text.substr(first, last - first + 1));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  // An empty pattern matches without moving start forward, so the loop below would never end.
  if (from.empty()) return std::string(text);
  std::string out;
  out.reserve(text.size());
  size_t start = 0;
  for (size_t hit = text.find(from); hit != std::string_view::npos; hit = text.find(from, start)) {
    out.append(text.substr(start, hit - start));
    out.append(to);
    // The search goes on in the input, past the match, so a `to` that contains `from` is not
    // replaced again.
    start = hit + from.size();
  }
  out.append(text.substr(start));
  return out;
}

}  // namespace engine::text
