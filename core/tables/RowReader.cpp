#include "core/tables/RowReader.h"

#include "core/tables/CellNumbers.h"
#include "core/tables/TableReadError.h"
#include "engine/text/Strings.h"

namespace Veltric {

namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

RowReader::RowReader(std::string_view row) {
  while (!row.empty() && row.back() == '\r') row.remove_suffix(1);
  row_ = std::string(row);
  std::string_view rest(row_);
  while (true) {
    size_t comma = rest.find(',');
    cells_.push_back(rest.substr(0, comma));
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
}

std::string_view RowReader::Cell(int col) const {
  if (col < 0 || static_cast<size_t>(col) >= cells_.size()) {
    throw TableReadError(col, "该行只有 " + std::to_string(cells_.size()) + " 列");
  }
  return cells_[static_cast<size_t>(col)];
}

int RowReader::Int(int col) const {
  std::string_view cell = Cell(col);
  if (cell.empty()) throw TableReadError(col, "此列不能为空");
  auto value = ParseCellInt(cell);
  if (!value) throw TableReadError(col, "不是整数：" + Quoted(cell));
  return *value;
}

int RowReader::IntOr(int col, int emptyValue) const {
  if (Cell(col).empty()) return emptyValue;
  return Int(col);
}

float RowReader::FloatOr(int col, float emptyValue) const {
  std::string_view cell = Cell(col);
  if (cell.empty()) return emptyValue;
  auto value = ParseCellFloat(cell);
  if (!value) throw TableReadError(col, "不是小数：" + Quoted(cell));
  return *value;
}

std::string RowReader::Text(int col) const { return std::string(Cell(col)); }

std::vector<std::string> RowReader::TextList(int col) const { return engine::text::Split(Cell(col), '|'); }

std::vector<int> RowReader::IntList(int col) const {
  std::vector<int> values;
  for (const std::string& element : engine::text::Split(Cell(col), '|')) {
    auto value = ParseCellInt(element);
    if (!value) throw TableReadError(col, "整数列表含无效元素：" + Quoted(element));
    values.push_back(*value);
  }
  return values;
}

}  // namespace Veltric
