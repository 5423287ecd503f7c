/*
 * Keeps the loaded tables by number and reads single cells out of their raw rows. LoadData must
 * have stored a table before GetTable or GetDataRowByID can find it; the row text then goes to the
 * static getters, which split it again on each call. Row lookup splits at every comma, while the
 * getters honour quotes, so column numbers agree only up to the first quoted comma.
 */
#include "core/tables/StaticDataManager.h"

#include <optional>

#include "core/tables/CellNumbers.h"
#include "core/tables/TableReadError.h"
#include "engine/text/Strings.h"

namespace Veltric {

namespace {

// Cell col of a plain split at ",", none when the row has fewer cells.
std::optional<std::string_view> PlainCell(std::string_view row, int col) {
  // Drops one cell per step: for "7,8,9" and col 2 the row shrinks to "8,9" and then "9".
  for (int i = 0; i < col; ++i) {
    const size_t comma = row.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    row.remove_prefix(comma + 1);
  }
  // In the last cell find gives npos, and substr then takes all that is left.
  return row.substr(0, row.find(','));
}

bool StartsWithQuote(std::string_view s) { return !s.empty() && s.front() == '"'; }
bool EndsWithQuote(std::string_view s) { return !s.empty() && s.back() == '"'; }

// Removes every quote, inner ones included, and trims afterwards, so the trimming also reaches
// text that was inside the quotes.
std::string FinishCell(std::string_view cell) {
  std::string out;
  out.reserve(cell.size());
  for (char c : cell) {
    if (c != '"') out.push_back(c);
  }
  return std::string(TrimCell(out));
}

std::string CellAt(int colId, std::string_view row) {
  std::vector<std::string> cells = StaticDataManager::CSVstrToArry(row);
  // The sign is tested before the cast, which would turn a negative column into a huge index.
  if (colId < 0 || static_cast<size_t>(colId) >= cells.size()) {
    throw TableReadError(colId, "该行只有 " + std::to_string(cells.size()) + " 列");
  }
  return cells[static_cast<size_t>(colId)];
}

}  // namespace

engine::Status StaticDataManager::LoadData(int type, const std::string& path, const TextSource& source) {
  // Tested before the source is asked, so a repeated number leaves the first table in place. The
  // failures below also return before anything is stored.
  if (dictData.count(type) != 0) {
    return engine::Status::Fail(engine::ErrorCode::Refused,
                                "配置表 " + path + " 的表编号 " + std::to_string(type) + " 重复");
  }
  std::optional<std::string> text = source ? source(path) : std::nullopt;
  if (!text) return engine::Status::Fail(engine::ErrorCode::AbsentKey, "配置表 " + path + " 缺失");
  engine::Result<RawTable> table = RawTable::Read(std::move(*text), path);
  if (!table) return table.status();
  // Moving the table keeps its row views valid, because they point into text that the table owns
  // on the heap.
  dictData.emplace(type, std::move(table).value());
  return engine::Status::Ok();
}

// Gives a pointer into the stored table, not a copy, and null for a number that was not loaded.
const std::vector<std::string_view>* StaticDataManager::GetTable(int type) const {
  auto it = dictData.find(type);
  return it == dictData.end() ? nullptr : &it->second.Rows();
}

// Scans from the first row and returns a copy of the first match. Rows that are too short or whose
// cell is not an integer are passed over; an unknown table, a negative column or no match gives an
// empty string.
std::string StaticDataManager::GetDataRowByID(int type, int clo, int colVal) const {
  const std::vector<std::string_view>* rows = GetTable(type);
  if (rows == nullptr || clo < 0) return {};
  for (std::string_view row : *rows) {
    std::optional<std::string_view> cell = PlainCell(row, clo);
    if (!cell) continue;
    std::optional<int> value = ParseCellInt(*cell);
    if (value && *value == colVal) return std::string(row);
  }
  return {};
}

// Splits at commas first and then joins the pieces of a quoted cell again: 1,"2,3",4 falls into
// four pieces and ends as the three cells 1, then 2,3 and then 4.
std::vector<std::string> StaticDataManager::CSVstrToArry(std::string_view splitStr) {
  std::string row;
  row.reserve(splitStr.size());
  for (char c : splitStr) {
    if (c != '\r') row.push_back(c);
  }
  std::vector<std::string> cells;
  std::string accumulated;
  bool inRun = false;
  for (const std::string& piece : engine::text::Split(row, ',')) {
    if (inRun) {
      // Puts back the comma that the split removed; the run goes on until a piece ends with a
      // quote.
      accumulated += ',';
      accumulated += piece;
      if (!EndsWithQuote(piece)) continue;
    } else if (StartsWithQuote(piece) && !EndsWithQuote(piece)) {
      accumulated = piece;
      inRun = true;
      continue;
    } else {
      accumulated = piece;
    }
    cells.push_back(FinishCell(accumulated));
    accumulated.clear();
    inRun = false;
  }
  // A row that ends inside a quoted run keeps what it gathered as its last cell.
  if (inRun) cells.push_back(FinishCell(accumulated));
  return cells;
}

// The cell arrives with its quotes removed, so "12" in quotes reads as 12.
int StaticDataManager::GetIntValueByRowDataId(int colId, std::string_view strContent) {
  std::string cell = CellAt(colId, strContent);
  std::optional<int> value = ParseCellInt(cell);
  if (!value) throw TableReadError(colId, "不是整数：\"" + cell + "\"");
  return *value;
}

float StaticDataManager::GetFloatValueByRowDataId(int colId, std::string_view strContent) {
  std::string cell = CellAt(colId, strContent);
  std::optional<float> value = ParseCellFloat(cell);
  if (!value) throw TableReadError(colId, "不是小数：\"" + cell + "\"");
  return *value;
}

std::string StaticDataManager::GetStrValueByRowDataId(int colId, std::string_view strContent) {
  return CellAt(colId, strContent);
}

// In a row the array has to be quoted to stay one cell: 5,"[1,2]" with colId 1 gives [1,2] and
// then the values 1 and 2. The brackets are optional, and one invalid element fails the whole
// array.
std::vector<int> StaticDataManager::GetArrayValueByRowDataId(int colId, std::string_view strContent) {
  const std::string text = CellAt(colId, strContent);
  // A view into text, which therefore has to stay alive until the loop is done.
  std::string_view inner(text);
  while (!inner.empty() && inner.front() == '[') inner.remove_prefix(1);
  while (!inner.empty() && inner.back() == ']') inner.remove_suffix(1);
  std::vector<int> values;
  for (const std::string& element : engine::text::Split(inner, ',')) {
    std::optional<int> value = ParseCellInt(element);
    if (!value) throw TableReadError(colId, "整数数组含无效元素：\"" + element + "\"");
    values.push_back(*value);
  }
  return values;
}

}  // namespace Veltric
