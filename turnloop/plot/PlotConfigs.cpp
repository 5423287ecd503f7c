/*
 * Turns the raw rows of four tables into static maps keyed by ID. One shared reader walks the
 * rows, and a lambda per table fills the fields by column index. GetItem hands out pointers into
 * those maps, so calling Read again invalidates every pointer obtained before.
 */
#include "turnloop/plot/PlotConfigs.h"

#include <string_view>

#include "core/tables/DataType.h"
#include "core/tables/IdxTables.h"
#include "core/tables/StaticDataManager.h"
#include "core/tables/TableReadError.h"
#include "engine/base/Log.h"

namespace Veltric {

namespace {

using S = StaticDataManager;

// Fills a map from the table's rows; a row that cannot be read is logged and left out.
template <class R, class Fill>
void ReadRows(int type, std::map<int, R>& out, Fill fill) {
  // Cleared before the lookup, so a table that is not there leaves an empty map and not the
  // previous contents.
  out.clear();
  const std::vector<std::string_view>* rows = S::Instance().GetTable(type);
  if (!rows) return;
  for (std::string_view row : *rows) {
    if (row.empty()) continue;
    try {
      // A new record for each row keeps a half-filled one out of the map when a column throws.
      R r;
      fill(r, row);
      // The key is read before the assignment moves the record, as std::move alone is only a cast.
      // A repeated ID replaces the earlier row.
      out[r.ID] = std::move(r);
    } catch (const TableReadError& e) {
      engine::Log::Error("plot task table ", type, ": ", e.what());
    }
  }
}

template <class R>
const R* Find(const std::map<int, R>& map, int id) {
  // Uses find because operator[] would insert an empty record for an unknown id.
  auto it = map.find(id);
  return it == map.end() ? nullptr : &it->second;
}

}  // namespace

std::map<int, TaskConfig> TaskConfig::taskConfigs;
std::map<int, TaskLimitConfig> TaskLimitConfig::taskLimitConfigs;
std::map<int, GameLimitConfig> GameLimitConfig::GameLimitConfigs;
std::map<int, TalkConfig> TalkConfig::talkConfigs;

void TaskConfig::Read() {
  using I = IdxTableTask;
  ReadRows(DataType::Task, taskConfigs, [](TaskConfig& r, std::string_view row) {
    r.ID = S::GetIntValueByRowDataId(I::ID, row);
    r.Plot = S::GetIntValueByRowDataId(I::Plot, row);
    r.activeConds = S::GetIntValueByRowDataId(I::activeConds, row);
    // The order of the ids matters: Task::GetNextTaskLimit tries the groups in this sequence.
    r.completeValue = S::GetArrayValueByRowDataId(I::completeValue, row);
    r.Possiblity = S::GetFloatValueByRowDataId(I::Possiblity, row);
    r.Weight = S::GetIntValueByRowDataId(I::Weight, row);
    r.isRepeat = S::GetIntValueByRowDataId(I::isRepeat, row);
    r.targeted = S::GetIntValueByRowDataId(I::targeted, row);
  });
}

void TaskLimitConfig::Read() {
  using I = IdxTableTasklimit;
  ReadRows(DataType::Task_Limit, taskLimitConfigs, [](TaskLimitConfig& r, std::string_view row) {
    r.ID = S::GetIntValueByRowDataId(I::ID, row);
    r.limit_condit = S::GetArrayValueByRowDataId(I::limit_condit, row);
  });
}

void GameLimitConfig::Read() {
  using I = IdxTableGamelimit;
  ReadRows(DataType::Game_Limit, GameLimitConfigs, [](GameLimitConfig& r, std::string_view row) {
    r.ID = S::GetIntValueByRowDataId(I::ID, row);
    // Kept as a plain int, so a kind outside the enum still loads; StepFactory::Creat turns it
    // down later.
    r.limit_Type = S::GetIntValueByRowDataId(I::limit_type, row);
    r.limit_condit = S::GetArrayValueByRowDataId(I::limit_condit, row);
  });
}

void TalkConfig::Read() {
  using I = IdxTableTalk;
  ReadRows(DataType::Talk, talkConfigs, [](TalkConfig& r, std::string_view row) {
    r.ID = S::GetIntValueByRowDataId(I::ID, row);
    r.Content = S::GetStrValueByRowDataId(I::Contnet, row);
    r.IsTip = S::GetIntValueByRowDataId(I::IsTip, row);
  });
}

const TaskConfig* TaskConfig::GetItem(int id) { return Find(taskConfigs, id); }
const TaskLimitConfig* TaskLimitConfig::GetItem(int id) { return Find(taskLimitConfigs, id); }
const GameLimitConfig* GameLimitConfig::GetItem(int id) { return Find(GameLimitConfigs, id); }

// Logs a miss itself, whereas the other three lookups return null silently and leave it to the
// caller.
const TalkConfig* TalkConfig::GetItem(int id) {
  const TalkConfig* found = Find(talkConfigs, id);
  if (!found) engine::Log::Error("TalkConfig未找到这个id：", id);
  return found;
}

}  // namespace Veltric
