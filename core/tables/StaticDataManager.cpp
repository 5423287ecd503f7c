#include "core/tables/StaticDataManager.h"

#include <memory>

#include "core/tables/CellNumbers.h"
#include "core/tables/TableReadError.h"
#include "engine/text/Strings.h"

namespace Veltric {

namespace {

std::unique_ptr<StaticDataManager>& Slot() {
  static std::unique_ptr<StaticDataManager> instance;
  return instance;
}

bool StartsWithQuote(std::string_view s) { return !s.empty() && s.front() == '"'; }
bool EndsWithQuote(std::string_view s) { return !s.empty() && s.back() == '"'; }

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
  if (colId < 0 || static_cast<size_t>(colId) >= cells.size()) {
    throw TableReadError(colId, "该行只有 " + std::to_string(cells.size()) + " 列");
  }
  return cells[static_cast<size_t>(colId)];
}

}  // namespace

StaticDataManager& StaticDataManager::Instance() {
  if (!Slot()) Slot() = std::make_unique<StaticDataManager>();
  return *Slot();
}

void StaticDataManager::ResetInstance() { Slot() = std::make_unique<StaticDataManager>(); }

std::vector<std::string> StaticDataManager::SplitRows(std::string_view text) {
  std::vector<std::string> lines = engine::text::Split(text, '\n');
  if (lines.size() <= 3) return {};
  lines.erase(lines.begin(), lines.begin() + 3);
  return lines;
}

bool StaticDataManager::LoadData(int type, const std::string& path, const TextSource& source,
                                 std::string& error) {
  if (dictData.count(type) != 0) {
    error = "配置表 " + path + " 的表编号 " + std::to_string(type) + " 重复";
    return false;
  }
  std::optional<std::string> text = source ? source(path) : std::nullopt;
  if (!text) {
    error = "配置表 " + path + " 缺失";
    return false;
  }
  dictData.emplace(type, SplitRows(*text));
  return true;
}

const std::vector<std::string>* StaticDataManager::GetTable(int type) const {
  auto it = dictData.find(type);
  return it == dictData.end() ? nullptr : &it->second;
}

std::string StaticDataManager::GetDataRowByID(int type, int clo, int colVal) const {
  const std::vector<std::string>* rows = GetTable(type);
  if (rows == nullptr || clo < 0) return {};
  for (const std::string& row : *rows) {
    std::vector<std::string> cells = engine::text::Split(row, ',');
    if (static_cast<size_t>(clo) >= cells.size()) continue;
    std::optional<int> value = ParseCellInt(cells[static_cast<size_t>(clo)]);
    if (value && *value == colVal) return row;
  }
  return {};
}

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

std::vector<int> StaticDataManager::GetArrayValueByRowDataId(int colId, std::string_view strContent) {
  const std::string text = CellAt(colId, strContent);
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
