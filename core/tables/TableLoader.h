#pragma once

#include <string>

#include "core/tables/TextSource.h"

namespace Veltric {

struct TableLoadResult {
  bool ok = false;
  std::string message;  // the one problem that stopped the load; empty on success
};

// Loads every registered table (the body of StartGame::InItFile). Everything is parsed
// into temporaries first; the table store and the GameManager lists change only when all
// 67 tables loaded and parsed, so a failure leaves nothing half-loaded.
class TableLoader {
 public:
  static TableLoadResult InItFile(const TextSource& source);
};

}  // namespace Veltric
