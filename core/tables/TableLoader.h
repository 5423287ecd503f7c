#pragma once

#include <cstddef>

#include "core/tables/TextSource.h"
#include "engine/base/Status.h"

namespace Veltric {

// Loads every registered table (the body of StartGame::InItFile). Everything is read and
// parsed into temporaries first; the table store and the GameManager lists change only when
// all 67 tables loaded and parsed, so a failure leaves nothing half-loaded. The tables are
// parsed side by side on up to `threads` threads (0: one per hardware thread, at most 8); the
// outcome does not depend on their number.
class TableLoader {
 public:
  // Ok, or the first problem: a Format error naming the table, line and column for a table
  // that cannot be read, AbsentKey for a missing table. Never throws a table error.
  static engine::Status InItFile(const TextSource& source, size_t threads = 0);
};

}  // namespace Veltric
