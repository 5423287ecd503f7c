#pragma once

#include <optional>
#include <string_view>

namespace Veltric {

// Locale-free parsing of table cells. Surrounding white space is tolerated (tables are
// hand-edited and raw rows may still carry "\r"), anything else that is not part of the
// number makes the cell unreadable.
std::optional<int> ParseCellInt(std::string_view text);
std::optional<float> ParseCellFloat(std::string_view text);

// Removes ASCII white space at both ends.
std::string_view TrimCell(std::string_view text);

}  // namespace Veltric
