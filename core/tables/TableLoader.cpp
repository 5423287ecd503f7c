#include "core/tables/TableLoader.h"

#include <algorithm>
#include <thread>

#include "academics/lessons/LessonRules.h"
#include "academics/thesis/MaterialRules.h"
#include "core/rules/RuleCellValidator.h"
#include "core/state/GameManager.h"
#include "core/tables/StaticDataManager.h"
#include "core/tables/TableRegistry.h"
#include "engine/tasks/ParallelFor.h"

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

// Parses every table and checks its rule cells right after it, the tables side by side: each
// fills only its own list. The outcome is that of parsing one table after the other in parse
// order: the first parse failure in parse order, else the first rule cell failure in table
// load order.
engine::Status ParseAll(const StaticDataManager& store, GameConfigLists& lists, size_t threads) {
  const std::vector<TableRegistration>& entries = TableRegistry::Entries();
  std::vector<size_t> parseOrder;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].parse != nullptr) parseOrder.push_back(i);
  }
  std::sort(parseOrder.begin(), parseOrder.end(),
            [&entries](size_t a, size_t b) { return entries[a].parseOrder < entries[b].parseOrder; });
  // The longest tables first, so the threads run out of work together.
  std::vector<size_t> jobs = parseOrder;
  auto rowsOf = [&](size_t i) { return store.GetTable(entries[i].id)->size(); };
  std::stable_sort(jobs.begin(), jobs.end(), [&](size_t a, size_t b) { return rowsOf(a) > rowsOf(b); });

  std::vector<engine::Status> parsed(entries.size(), engine::Status::Ok());
  std::vector<engine::Status> ruleCells(entries.size(), engine::Status::Ok());
  engine::ParallelFor(jobs.size(), threads, [&](size_t job) {
    const size_t i = jobs[job];
    const TableRegistration& entry = entries[i];
    const std::vector<std::string_view>& rows = *store.GetTable(entry.id);
    parsed[i] = entry.parse(rows, lists, entry.path);
    if (parsed[i]) ruleCells[i] = RuleCellValidator::CheckTable(entry.id, lists, rows, entry.path);
  });
  for (size_t i : parseOrder) {
    if (!parsed[i]) return std::move(parsed[i]);
  }
  for (engine::Status& status : ruleCells) {
    if (!status) return std::move(status);
  }
  return engine::Status::Ok();
}

}  // namespace

engine::Status TableLoader::InItFile(const TextSource& source, size_t threads) {
  // The longest table is about a tenth of the parse: more threads would only wait for it.
  constexpr size_t kMostThreads = 8;
  if (threads == 0) threads = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, kMostThreads);
  StaticDataManager store;
  if (engine::Status status = ReadAll(store, source); !status) return status;
  GameConfigLists lists;
  if (engine::Status status = ParseAll(store, lists, threads); !status) return status;
  if (engine::Status lessons = LessonRules::CheckSettings(lists.settingListData); !lessons) return lessons;
  if (engine::Status thesis = MaterialRules::CheckTables(lists.paperDescData, lists.paperTitleData); !thesis) return thesis;

  // Every table is read, parsed and checked; only now do the stores change.
  StaticDataManager::Instance().dictData = std::move(store.dictData);
  static_cast<GameConfigLists&>(GameManager::Instance()) = std::move(lists);
  return engine::Status::Ok();
}

}  // namespace Veltric
