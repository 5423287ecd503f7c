/*
 * Checks the rule cells of loaded tables and reports the first malformed one with its file line.
 * CheckTable looks up a checker by table id; the checker walks that table's list and calls the
 * FaultOf overload for its record type, which gives a column and a message. LineOf then turns the
 * record's index back into a line of the raw rows. The lists and the rows must therefore come from
 * the same load of the same table.
 */
#include "core/rules/RuleCellValidator.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/rules/ItemPropPairs.h"
#include "core/rules/VariableElement.h"
#include "core/tables/DataType.h"
#include "core/tables/TableRowParser.h"

namespace Veltric {

namespace {

using L = GameConfigLists;

struct CellFault {
  int column;  // 0-based, as the record reads it
  engine::Status status;
};

struct RecordFault {
  size_t record;  // index in its list
  CellFault cell;
};

// Turns a status into a fault: a good status gives an empty optional, so callers can chain checks
// and stop at the first that holds a value.
std::optional<CellFault> At(int column, engine::Status status) {
  if (status) return std::nullopt;
  return CellFault{column, std::move(status)};
}

std::optional<CellFault> Requirement(int column, const std::vector<std::string>& cell) {
  return At(column, VariableElement::CheckRequirementCell(cell));
}

std::optional<CellFault> Effect(int column, const std::vector<std::string>& cell) {
  return At(column, VariableElement::CheckEffectCell(cell));
}

// The first malformed rule cell of a record; the columns are those its ReadData reads.
std::optional<CellFault> FaultOf(const EventCommonData& r) { return Requirement(4, r.requiredVariables); }

// Columns are checked from left to right, so a record with faults in 4 and 17 reports 4 until that
// one is mended.
std::optional<CellFault> FaultOf(const EventConfigData& r) {
  if (std::optional<CellFault> fault = Requirement(4, r.requiredVariables)) return fault;
  return Effect(17, r.propReward);
}

std::optional<CellFault> FaultOf(const EventEndAllData& r) { return Requirement(3, r.requiredVariables); }

std::optional<CellFault> FaultOf(const FoodDetailData& r) {
  if (std::optional<CellFault> fault = Effect(5, r.reward)) return fault;
  return Effect(6, r.effect);
}

std::optional<CellFault> FaultOf(const BagConfigData& r) {
  // Ids come first; the amounts in column 6 are examined only when every id in column 5 is a whole
  // number.
  if (std::optional<CellFault> fault = At(5, ItemPropPairs::CheckIds(r))) return fault;
  return At(6, ItemPropPairs::CheckAmounts(r));
}

// Motivation, pressure and fatigue fill the hub's bars up to their maximum; a maximum that is
// not above 0 has no bar to fill.
std::optional<CellFault> FaultOf(const PlayerStaueData& r) {
  // Other properties may have any maximum. For ids 2, 3 and 4 a maximum of 1 passes and 0 fails.
  if ((r.id != 2 && r.id != 3 && r.id != 4) || r.numberMax > 0) return std::nullopt;
  return At(4, engine::Status::Fail(engine::ErrorCode::Format, "属性 " + std::to_string(r.id) + " 的最大值 " +
                                                                   std::to_string(r.numberMax) + " 不大于 0，进度条无法显示"));
}

// List is a pointer to a member of GameConfigLists, so each table gets its own function with the
// same signature, which the map can store. A list whose record type has no FaultOf overload does
// not compile.
template <auto List>
std::optional<RecordFault> FirstFault(const GameConfigLists& lists) {
  const auto& list = lists.*List;
  for (size_t i = 0; i < list.size(); ++i)
    if (std::optional<CellFault> fault = FaultOf(list[i])) return RecordFault{i, std::move(*fault)};
  return std::nullopt;
}

using Checker = std::optional<RecordFault> (*)(const GameConfigLists&);

// The tables whose records hold rule cells, by table id.
const std::map<int, Checker>& Checkers() {
  // Built once, on first use. A table with rule cells is checked only if it has an entry here, and
  // the entry must pair the id with the list that table fills.
  static const std::map<int, Checker> checkers = {
      {DataType::PlayerStues, &FirstFault<&L::playerStaueListData>},
      {DataType::AfterDormStageEvent, &FirstFault<&L::event_A_Data>},
      {DataType::AfterDormStageConfig, &FirstFault<&L::event_A_Config>},
      {DataType::BeforeDormStageEvent, &FirstFault<&L::event_B_Data>},
      {DataType::BeforeDormStageConfig, &FirstFault<&L::event_B_Config>},
      {DataType::ClassStageEvent, &FirstFault<&L::event_C_Data>},
      {DataType::ClassStageConfig, &FirstFault<&L::event_C_Config>},
      {DataType::DormIngEvent, &FirstFault<&L::event_D_Data>},
      {DataType::DormIngConfig, &FirstFault<&L::event_D_Config>},
      {DataType::MainStageEvent, &FirstFault<&L::event_M_Data>},
      {DataType::MainStageConfig, &FirstFault<&L::event_M_Config>},
      {DataType::CheckStueEvent, &FirstFault<&L::event_O_Data>},
      {DataType::CheckStueConfig, &FirstFault<&L::event_O_Config>},
      {DataType::BeforeSummerEvent, &FirstFault<&L::event_BSummer_Data>},
      {DataType::BeforeSummerConfig, &FirstFault<&L::event_BSummer_Config>},
      {DataType::SummerEvent, &FirstFault<&L::event_MSummer_Data>},
      {DataType::SummerConfig, &FirstFault<&L::event_MSummer_Config>},
      {DataType::EndSummerEvent, &FirstFault<&L::event_ASummer_Data>},
      {DataType::EndSummerConfig, &FirstFault<&L::event_ASummer_Config>},
      {DataType::BeforeSummerDGEvent, &FirstFault<&L::event_BSummerDG_Data>},
      {DataType::BeforeSummerDGConfig, &FirstFault<&L::event_BSummerDG_Config>},
      {DataType::SummerDGEvent, &FirstFault<&L::event_MSummerDG_Data>},
      {DataType::SummerDGConfig, &FirstFault<&L::event_MSummerDG_Config>},
      {DataType::EndSummerDGEvent, &FirstFault<&L::event_ASummerDG_Data>},
      {DataType::EndSummerDGConfig, &FirstFault<&L::event_ASummerDG_Config>},
      {DataType::BeforeWinterEvent, &FirstFault<&L::event_BWinter_Data>},
      {DataType::BeforeWinterConfig, &FirstFault<&L::event_BWinter_Config>},
      {DataType::WinterEvent, &FirstFault<&L::event_MWinter_Data>},
      {DataType::WinterConfig, &FirstFault<&L::event_MWinter_Config>},
      {DataType::EndWinterEvent, &FirstFault<&L::event_AWinter_Data>},
      {DataType::EndWinterConfig, &FirstFault<&L::event_AWinter_Config>},
      {DataType::EndAllData, &FirstFault<&L::event_End_AData>},
      {DataType::EndAllConfig, &FirstFault<&L::event_End_AConfig>},
      {DataType::EndPersonAllData, &FirstFault<&L::event_End_PData>},
      {DataType::EndPersonAllConfig, &FirstFault<&L::event_End_PConfig>},
      {DataType::FoodDetailData, &FirstFault<&L::foodDetailData>},
      {DataType::ItemListData, &FirstFault<&L::itemDataList>},
  };
  return checkers;
}

// The file line of a list's record: lists hold the non-blank raw rows in order, and raw rows
// start after the three header lines (the loader counts lines from 1 with the headers).
size_t LineOf(const std::vector<std::string_view>& rows, size_t record) {
  constexpr size_t kFirstRowLine = 4;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (IsBlankTableRow(rows[i])) continue;
    if (record-- == 0) return i + kFirstRowLine;
  }
  // Reached when there are fewer non-blank rows than the index needs; 0 is no real line, since
  // lines count from 1.
  return 0;
}

}  // namespace

engine::Status RuleCellValidator::CheckTable(int id, const GameConfigLists& lists, const std::vector<std::string_view>& rows,
                                             const std::string& path) {
  auto checker = Checkers().find(id);
  // A table without a checker has no rule cells to examine and passes.
  if (checker == Checkers().end()) return engine::Status::Ok();
  const std::optional<RecordFault> fault = checker->second(lists);
  if (!fault) return engine::Status::Ok();
  // The message from the cell check is wrapped with its column here, then joined with the path and
  // line, so the cell checks need not know where their text came from.
  const TableReadError error(fault->cell.column, fault->cell.status.message());
  return engine::Status::Fail(engine::ErrorCode::Format, DescribeRowError(path, LineOf(rows, fault->record), error));
}

}  // namespace Veltric
