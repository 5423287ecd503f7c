#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/TableReadError.h"

namespace Veltric {

// A table that cannot be loaded; the message names the table, line and column.
class TableLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A row with nothing left once its trailing carriage returns are gone is skipped, so a
// blank line of a "\r\n" file counts as empty.
bool IsBlankTableRow(std::string_view row);

// Message for an unreadable cell: line counts from 1 with the headers, column from 1 as in
// a spreadsheet.
std::string DescribeRowError(const std::string& path, size_t line, const TableReadError& error);

// Fills list from the non-empty raw rows in file order; throws TableLoadError.
template <class Record>
void ParseTableRows(const std::vector<std::string>& rows, std::vector<Record>& list, const std::string& path) {
  list.clear();
  list.reserve(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    if (IsBlankTableRow(rows[i])) continue;
    Record record;
    try {
      record.ReadData(rows[i]);
    } catch (const TableReadError& error) {
      throw TableLoadError(DescribeRowError(path, i + 4, error));
    }
    list.push_back(std::move(record));
  }
}

}  // namespace Veltric
