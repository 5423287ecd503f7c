#include "core/tables/TableLoader.h"

#include <algorithm>

#include "academics/lessons/LessonRules.h"
#include "core/rules/RuleCellValidator.h"
#include "core/state/GameManager.h"
#include "core/tables/StaticDataManager.h"
#include "core/tables/TableRegistry.h"

namespace Veltric {

namespace {

engine::Status ReadAll(StaticDataManager& store, const TextSource& source) {
  for (const TableRegistration& entry : TableRegistry::Entries()) {
    if (engine::Status status = store.LoadData(entry.id, entry.path, source); !status) return status;
    // A parsed table's readers check its text cells; a raw-only table is read on demand
    // later, so its text is checked whole now.
    if (entry.parse == nullptr) {
      if (engine::Status status = store.dictData.at(entry.id).CheckText(entry.path); !status) return status;
    }
  }
  return engine::Status::Ok();
}

engine::Status ParseAll(const StaticDataManager& store, GameConfigLists& lists) {
  std::vector<const TableRegistration*> parseOrder;
  for (const TableRegistration& entry : TableRegistry::Entries()) {
    if (entry.parse != nullptr) parseOrder.push_back(&entry);
  }
  std::sort(parseOrder.begin(), parseOrder.end(),
            [](const TableRegistration* a, const TableRegistration* b) { return a->parseOrder < b->parseOrder; });
  for (const TableRegistration* entry : parseOrder) {
    if (engine::Status status = entry->parse(*store.GetTable(entry->id), lists, entry->path); !status) return status;
  }
  return engine::Status::Ok();
}

}  // namespace

engine::Status TableLoader::InItFile(const TextSource& source) {
  StaticDataManager store;
  if (engine::Status status = ReadAll(store, source); !status) return status;
  GameConfigLists lists;
  if (engine::Status status = ParseAll(store, lists); !status) return status;

  // Every table is read and parsed, nothing is committed yet: checks across the parsed
  // records go here, and a failure still leaves the earlier tables in place.
  if (engine::Status cells = RuleCellValidator::Check(lists, store); !cells) return cells;
  if (engine::Status lessons = LessonRules::CheckSettings(lists.settingListData); !lessons) return lessons;

  StaticDataManager::Instance().dictData = std::move(store.dictData);
  static_cast<GameConfigLists&>(GameManager::Instance()) = std::move(lists);
  return engine::Status::Ok();
}

}  // namespace Veltric
