#include "core/tables/RowReader.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "core/tables/CellNumbers.h"
#include "core/tables/TableReadError.h"
#include "engine/text/Utf.h"

namespace Veltric {

namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Calls fn with each "|"-separated element of cell, empty ones included.
template <class Fn>
void ForEachElement(std::string_view cell, Fn fn) {
  while (true) {
    const size_t bar = cell.find('|');
    fn(cell.substr(0, bar));
    if (bar == std::string_view::npos) return;
    cell.remove_prefix(bar + 1);
  }
}

size_t ElementCount(std::string_view cell) { return static_cast<size_t>(std::count(cell.begin(), cell.end(), '|')) + 1; }

// Offset of the first comma in the eight bytes at bytes, 8 when there is none. A word at a
// time: cells are short, so most are found in one step.
size_t CommaInWord(const char* bytes) {
  constexpr uint64_t kOnes = 0x0101010101010101u;
  constexpr uint64_t kLow7 = kOnes * 0x7F;
  uint64_t word = 0;
  std::memcpy(&word, bytes, sizeof word);
  const uint64_t x = word ^ (kOnes * ',');                  // a comma becomes a zero byte
  const uint64_t zero = ~(((x & kLow7) + kLow7) | x | kLow7);  // the high bit of each zero byte, exactly
  if (zero == 0) return 8;
  const int bit = std::endian::native == std::endian::little ? std::countr_zero(zero) : std::countl_zero(zero);
  return static_cast<size_t>(bit) / 8;
}

// End of the cell of row that starts at begin: its comma, or the end of the row.
size_t CellEnd(std::string_view row, size_t begin) {
  while (begin + 8 <= row.size()) {
    const size_t comma = CommaInWord(row.data() + begin);
    begin += comma;
    if (comma < 8) return begin;
  }
  while (begin < row.size() && row[begin] != ',') ++begin;
  return begin;
}

// Up to nine digits after an optional "-" cannot overflow an int. They are most integer cells
// and are read here; anything else goes to the general parser.
bool ReadShortDecimal(std::string_view cell, int& value) {
  const bool negative = !cell.empty() && cell.front() == '-';
  if (negative) cell.remove_prefix(1);
  if (cell.empty() || cell.size() > 9) return false;
  int magnitude = 0;
  for (char c : cell) {
    const unsigned digit = static_cast<unsigned char>(c) - unsigned{'0'};
    if (digit > 9) return false;
    magnitude = magnitude * 10 + static_cast<int>(digit);
  }
  value = negative ? -magnitude : magnitude;
  return true;
}

// The integer in text (a cell or a list element); the error says what and quotes the text.
int ParseInteger(int col, std::string_view text, const char* what = "不是整数：") {
  int value = 0;
  if (ReadShortDecimal(text, value)) return value;
  std::optional<int> parsed = ParseCellInt(text);
  if (!parsed) throw TableReadError(col, what + Quoted(text));
  return *parsed;
}

}  // namespace

RowReader::RowReader(std::string_view row) : row_(row) {
  while (!row_.empty() && row_.back() == '\r') row_.remove_suffix(1);
  Rewind();
}

void RowReader::Rewind() const {
  col_ = 0;
  begin_ = 0;
  end_ = CellEnd(row_, 0);
}

size_t RowReader::CellCount() const { return static_cast<size_t>(std::count(row_.begin(), row_.end(), ',')) + 1; }

std::string_view RowReader::Cell(int col) const {
  if (col < col_) Rewind();
  // Walked in locals: the byte reads of the row could alias the members.
  const std::string_view row = row_;
  int at = col_;
  size_t begin = begin_;
  size_t end = end_;
  while (at < col && end < row.size()) {
    ++at;
    begin = end + 1;
    end = CellEnd(row, begin);
  }
  col_ = at;
  begin_ = begin;
  end_ = end;
  if (col != at) throw TableReadError(col, "该行只有 " + std::to_string(CellCount()) + " 列");
  return row.substr(begin, end - begin);
}

int RowReader::Int(int col) const {
  const std::string_view cell = Cell(col);
  if (cell.empty()) throw TableReadError(col, "此列不能为空");
  return ParseInteger(col, cell);
}

int RowReader::IntOr(int col, int emptyValue) const {
  const std::string_view cell = Cell(col);
  return cell.empty() ? emptyValue : ParseInteger(col, cell);
}

float RowReader::FloatOr(int col, float emptyValue) const {
  std::string_view cell = Cell(col);
  if (cell.empty()) return emptyValue;
  auto value = ParseCellFloat(cell);
  if (!value) throw TableReadError(col, "不是小数：" + Quoted(cell));
  return *value;
}

std::string_view RowReader::TextCell(int col) const {
  const std::string_view cell = Cell(col);
  if (engine::text::FindInvalidUtf8(cell) != std::string_view::npos) throw TableReadError(col, kNotUtf8);
  return cell;
}

std::string RowReader::Text(int col) const { return std::string(TextCell(col)); }

std::vector<std::string> RowReader::TextList(int col) const {
  const std::string_view cell = TextCell(col);
  std::vector<std::string> texts;
  texts.reserve(ElementCount(cell));
  ForEachElement(cell, [&](std::string_view element) { texts.emplace_back(element); });
  return texts;
}

std::vector<int> RowReader::IntList(int col) const {
  const std::string_view cell = Cell(col);
  std::vector<int> values;
  values.reserve(ElementCount(cell));
  ForEachElement(cell, [&](std::string_view element) { values.push_back(ParseInteger(col, element, "整数列表含无效元素：")); });
  return values;
}

}  // namespace Veltric
