/*
 * Cuts a table's text into header and rows, and reports a place in it as a line counted from 1 and
 * a column counted from 0.
 */
#include "core/tables/RawTable.h"

#include <algorithm>

#include "core/tables/TableReadError.h"
#include "core/tables/TableRowParser.h"
#include "engine/text/Utf.h"

namespace Veltric {

namespace {

engine::Status Fail(const std::string& path, size_t line, int column, const std::string& what) {
  return engine::Status::Fail(engine::ErrorCode::Format, DescribeRowError(path, line, TableReadError(column, what)));
}

}  // namespace

engine::Status RawTable::CheckText(const std::string& path) const {
  const size_t bad = engine::text::FindInvalidUtf8(body_);
  if (bad == std::string_view::npos) return engine::Status::Ok();
  const std::string_view before = body_.substr(0, bad);
  const size_t rowStart = before.rfind('\n') + 1;  // npos + 1 is 0: the first row
  const auto line = static_cast<size_t>(std::count(before.begin(), before.end(), '\n')) + kHeaderLines + 1;
  const auto column = static_cast<int>(std::count(before.begin() + static_cast<std::ptrdiff_t>(rowStart), before.end(), ','));
  return Fail(path, line, column, kNotUtf8);
}

engine::Result<RawTable> RawTable::Read(std::string text, const std::string& path) {
  RawTable table;
  // The text goes to the heap before any view is taken: a short string held directly would move
  // its characters along with the table.
  table.text_ = std::make_unique<const std::string>(std::move(text));
  std::string_view rest(*table.text_);
  for (size_t line = 1; line <= kHeaderLines; ++line) {
    const size_t end = rest.find('\n');
    if (IsBlankTableRow(rest.substr(0, end))) return Fail(path, line, 0, "表头行为空，找不到三行表头");
    if (end == std::string_view::npos) {
      if (line < kHeaderLines) return Fail(path, line + 1, 0, "文件只有 " + std::to_string(line) + " 行，找不到三行表头");
      return table;  // three lines and no rows
    }
    rest.remove_prefix(end + 1);
  }
  table.body_ = rest;
  // A final line break yields one more, empty row: "1\n2\n" gives "1", "2" and "".
  while (true) {
    const size_t end = rest.find('\n');
    table.rows_.push_back(rest.substr(0, end));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return table;
}

}  // namespace Veltric
