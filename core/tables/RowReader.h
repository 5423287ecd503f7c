#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Veltric {

// Reads the cells of one typed table row: trailing carriage returns removed, split at ","
// without quoting, list cells split at "|". Every failure throws TableReadError naming the
// column.
class RowReader {
 public:
  explicit RowReader(std::string_view row);
  RowReader(const RowReader&) = delete;  // cells point into row_
  RowReader& operator=(const RowReader&) = delete;

  int Int(int col) const;                    // empty cell cannot be read
  int IntOr(int col, int emptyValue) const;  // empty cell gives emptyValue
  float FloatOr(int col, float emptyValue) const;
  std::string Text(int col) const;
  std::vector<std::string> TextList(int col) const;  // empty cell: one empty element
  std::vector<int> IntList(int col) const;           // empty cell or element cannot be read

 private:
  std::string_view Cell(int col) const;

  std::vector<std::string_view> cells_;
  std::string row_;
};

}  // namespace Veltric
