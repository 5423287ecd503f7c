#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::text {

// Splits at every `separator`, keeping empty fields: "a,,b" -> {"a", "", "b"}, "" -> {""}.
std::vector<std::string> Split(std::string_view text, char separator);

// Removes leading and trailing ASCII white space (space, \t, \n, \r, \f, \v).
std::string Trim(std::string_view text);

// Replaces every non-overlapping occurrence of `from`, left to right. An empty `from`
// changes nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace engine::text
