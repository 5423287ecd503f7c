#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tables/GameConfigLists.h"
#include "engine/base/Status.h"

namespace Veltric {

// Start-up check of the cells the rules parse only when they reach them in play: requirement
// cells, effect cells, item effect pairs and the maximum of the hub's bars. A malformed one
// would end a story step or a meal in the middle of a game, so it stops the load instead.
class RuleCellValidator {
 public:
  // Checks table id (a DataType value) right after it was parsed from rows into lists, while
  // its records are still in the cache; a table without rule cells passes. The first malformed
  // cell fails (engine::ErrorCode::Format) with the table loader's message for an unreadable
  // cell: table path, line and column.
  static engine::Status CheckTable(int id, const GameConfigLists& lists, const std::vector<std::string_view>& rows,
                                   const std::string& path);
};

}  // namespace Veltric
