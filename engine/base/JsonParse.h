#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/base/Status.h"

namespace engine {

// Deepest nesting of arrays and objects a document may have. Our layouts, saves and server
// answers stay far below it; the limit keeps code that walks a document recursively (copies,
// printing, layout building) from running out of stack on hostile input.
inline constexpr int kMaxJsonDepth = 64;

// Parses a whole JSON document. Malformed text, or nesting deeper than kMaxJsonDepth,
// is a Format error with the reason.
Result<nlohmann::json> ParseJson(std::string_view text);

}  // namespace engine
