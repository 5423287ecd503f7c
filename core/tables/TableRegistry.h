#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tables/GameConfigLists.h"
#include "engine/base/Status.h"

namespace Veltric {

// One registered configuration table: its id, its asset path, and how its rows fill their
// GameManager list (parse is null for the college list, which is only kept as raw rows).
struct TableRegistration {
  using ParseFn = engine::Status (*)(const std::vector<std::string_view>& rows, GameConfigLists& lists,
                                     const std::string& path);

  int id;
  const char* path;
  int parseOrder;
  ParseFn parse;
};

// The 67 tables of the game in load order.
class TableRegistry {
 public:
  static const std::vector<TableRegistration>& Entries();
};

}  // namespace Veltric
