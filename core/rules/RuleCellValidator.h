#pragma once

#include "core/tables/GameConfigLists.h"
#include "engine/base/Status.h"

namespace Veltric {

class StaticDataManager;

// Start-up check of the cells the rules parse only when they reach them in play: requirement
// cells, effect cells, item effect pairs and the maximum of the hub's bars. A malformed one
// would end a story step or a meal in the middle of a game, so it stops the load instead.
class RuleCellValidator {
 public:
  // lists were parsed from the raw rows of store. The first malformed cell, in table load
  // order, fails (engine::ErrorCode::Format) with the table loader's message for an unreadable
  // cell: table path, line and column.
  static engine::Status Check(const GameConfigLists& lists, const StaticDataManager& store);
};

}  // namespace Veltric
