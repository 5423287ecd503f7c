#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tables/TableReadError.h"
#include "engine/base/Status.h"

namespace Veltric {

// A row with nothing left once its trailing carriage returns are gone is skipped, so a
// blank line of a "\r\n" file counts as empty. Inline: it is asked of every row.
inline bool IsBlankTableRow(std::string_view row) {
  while (!row.empty() && row.back() == '\r') row.remove_suffix(1);
  return row.empty();
}

// Message for an unreadable cell: line counts from 1 with the headers, column from 1 as in
// a spreadsheet.
std::string DescribeRowError(const std::string& path, size_t line, const TableReadError& error);

// Fills list from the non-empty raw rows in file order. A row that cannot be read ends the
// parse with a Format error naming the table, line and column (list is then incomplete).
template <class Record>
engine::Status ParseTableRows(const std::vector<std::string_view>& rows, std::vector<Record>& list,
                              const std::string& path) {
  list.clear();
  list.reserve(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    if (IsBlankTableRow(rows[i])) continue;
    try {
      list.emplace_back().ReadData(rows[i]);
    } catch (const TableReadError& error) {
      return engine::Status::Fail(engine::ErrorCode::Format, DescribeRowError(path, i + 4, error));
    }
  }
  return engine::Status::Ok();
}

}  // namespace Veltric
