// Requirement cells of the shipped story tables checked against a saved role. "cells/s" is the
// evaluator's throughput; "ratio" is one event's requirement cell against loading the role
// record that the evaluation reads first, measured in the same run.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/state/FileSaveConstKey.h"
#include "core/state/GameManager.h"
#include "core/tables/TableLoader.h"
#include "core/rules/ToolsUtil.h"
#include "engine/testing/Harness.h"

namespace {

using Veltric::GameManager;
using Veltric::ToolsUtil;
using Cell = std::vector<std::string>;

std::optional<std::string> ReadAsset(const std::string& path) {
  std::ifstream in(std::string(UNIVERSITY_SOURCE_DIR) + "/assets/" + path + ".csv", std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A role in slot 1 part-way through its second year, with the keys the rules read.
void SaveRole() {
  GameManager::Instance().CurrentRoleId = 1;
  Veltric::RoleInfo role;
  role.TeZiList = {3, 19, 40, 87};
  role.Coins = 1200;
  role.Motivation = 60;
  role.Emotion = role.Expression = role.KnowLedge = role.Logic = role.Memorization = 320;
  role.CurrentCourse = {{101, 400, 0, 0}, {205, 250, 1, 0}, {301, 120, 2, 0}};
  role.allCoursePro = role.CurrentCourse;
  role.BagDataList.resize(72);
  role.BagDataList[10].itemId = 12;
  role.equpiList.resize(3);
  role.CurrentTurn = 30;
  ToolsUtil::SaveRole(role);
  using K = Veltric::FileSaveConstKey;
  ToolsUtil::SaveData(K::save_keyEventAllDone, std::vector<int>{10001, 10002, 10003, 10010, 11001});
  ToolsUtil::SaveData(K::save_keySwitchOpen, std::vector<int>{14071});
  ToolsUtil::SaveData(K::save_keyHaoGanDuNpc, std::map<int, int>{{1, 100}, {5, 40}, {7, 20}});
}

// Every non-empty requirement cell of the story tables and their dialogue lines, in table order.
std::vector<Cell> ShippedCells() {
  const GameManager& gm = GameManager::Instance();
  std::vector<Cell> cells;
  for (const auto* list : {&gm.event_A_Data, &gm.event_B_Data, &gm.event_C_Data, &gm.event_D_Data, &gm.event_M_Data,
                           &gm.event_O_Data, &gm.event_BSummer_Data, &gm.event_MSummer_Data, &gm.event_ASummer_Data,
                           &gm.event_BWinter_Data, &gm.event_MWinter_Data, &gm.event_AWinter_Data})
    for (const Veltric::EventCommonData& row : *list)
      if (!row.requiredVariables.empty() && !row.requiredVariables.front().empty()) cells.push_back(row.requiredVariables);
  // Dialogue lines carry most of the shipped cells (their follow-up choices).
  for (const auto* list : {&gm.event_A_Config, &gm.event_B_Config, &gm.event_C_Config, &gm.event_D_Config,
                           &gm.event_M_Config, &gm.event_O_Config, &gm.event_BSummer_Config, &gm.event_MSummer_Config,
                           &gm.event_ASummer_Config, &gm.event_BWinter_Config, &gm.event_MWinter_Config,
                           &gm.event_AWinter_Config})
    for (const Veltric::EventConfigData& row : *list)
      if (!row.requiredVariables.empty() && !row.requiredVariables.front().empty()) cells.push_back(row.requiredVariables);
  // The shipped tables carry no requirement yet: use cells shaped like story rows instead,
  // one to three elements over role fields, done lists, affection and summer records.
  if (cells.empty())
    cells = {{"done_3:ev_10001", "money_6:v_100"},
             {"emo_13:v_300", "npc_1005:v_30"},
             {"notdone_27:ev_20000"},
             {"turn_25:v_0", "talent_2:t_19", "course_18:v_300"},
             {"switch_4:s_14071", "love_31:v_0"},
             {"shop_104:v_3", "trip_200:v_10"},
             {"year_1:v_1", "item_5:i_12", "kno_15:v_320"},
             {"colleague_310:v_5"}};
  return cells;
}

struct Fixture {
  engine::testing::Harness harness;
  std::vector<Cell> cells;
  Fixture() {
    if (!Veltric::TableLoader::InItFile(ReadAsset).ok()) std::abort();
    SaveRole();
    cells = ShippedCells();
  }
};

void BM_RequirementCells(benchmark::State& state) {
  Fixture f;
  size_t next = 0;
  int holding = 0;
  for (auto _ : state) {
    holding += ToolsUtil::isMatchVal(f.cells[next]);
    next = (next + 1) % f.cells.size();
  }
  benchmark::DoNotOptimize(holding);
  state.counters["cells/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["cells"] = static_cast<double>(f.cells.size());
}
BENCHMARK(BM_RequirementCells);

void BM_CellToRoleLoadRatio(benchmark::State& state) {
  Fixture f;
  const Cell& cell = f.cells.front();
  constexpr int kRounds = 200;
  double ratio = 0;
  for (auto _ : state) {
    using Clock = std::chrono::steady_clock;
    const auto t0 = Clock::now();
    for (int i = 0; i < kRounds; ++i) benchmark::DoNotOptimize(ToolsUtil::isMatchVal(cell));
    const auto t1 = Clock::now();
    for (int i = 0; i < kRounds; ++i) benchmark::DoNotOptimize(ToolsUtil::LoadRole());
    const auto t2 = Clock::now();
    ratio = std::chrono::duration<double>(t1 - t0).count() / std::chrono::duration<double>(t2 - t1).count();
  }
  state.counters["ratio"] = ratio;
  state.counters["cell_elements"] = static_cast<double>(cell.size());
}
BENCHMARK(BM_CellToRoleLoadRatio)->Unit(benchmark::kMillisecond);

}  // namespace
