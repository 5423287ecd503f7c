#include "core/tables/TableLoader.h"

#include <algorithm>

#include "core/rules/RuleCellValidator.h"
#include "core/state/GameManager.h"
#include "core/tables/StaticDataManager.h"
#include "core/tables/TableRegistry.h"
#include "core/tables/TableRowParser.h"

namespace Veltric {

TableLoadResult TableLoader::InItFile(const TextSource& source) {
  const std::vector<TableRegistration>& entries = TableRegistry::Entries();
  StaticDataManager store;
  for (const TableRegistration& entry : entries) {
    std::string error;
    if (!store.LoadData(entry.id, entry.path, source, error)) return {false, error};
  }

  std::vector<const TableRegistration*> parseOrder;
  for (const TableRegistration& entry : entries) {
    if (entry.parse != nullptr) parseOrder.push_back(&entry);
  }
  std::sort(parseOrder.begin(), parseOrder.end(),
            [](const TableRegistration* a, const TableRegistration* b) { return a->parseOrder < b->parseOrder; });

  GameConfigLists lists;
  try {
    for (const TableRegistration* entry : parseOrder) {
      entry->parse(store.dictData.at(entry->id), lists, entry->path);
    }
  } catch (const TableLoadError& error) {
    return {false, error.what()};
  }
  if (engine::Status cells = RuleCellValidator::Check(lists, store); !cells) return {false, cells.message()};

  StaticDataManager::Instance().dictData = std::move(store.dictData);
  static_cast<GameConfigLists&>(GameManager::Instance()) = std::move(lists);
  return {true, {}};
}

}  // namespace Veltric
