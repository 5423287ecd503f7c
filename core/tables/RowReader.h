#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Veltric {

// Reads the cells of one typed table row: trailing carriage returns removed, split at ","
// without quoting, list cells split at "|". Every failure throws TableReadError naming the
// column, text that is not valid UTF-8 included. The cells are views into the row, which must
// outlive the reader.
//
// Records read their columns left to right, so the reader walks the row once with a cursor
// instead of splitting it up front; reading an earlier column starts the walk again.
class RowReader {
 public:
  explicit RowReader(std::string_view row);

  int Int(int col) const;                    // empty cell cannot be read
  int IntOr(int col, int emptyValue) const;  // empty cell gives emptyValue
  float FloatOr(int col, float emptyValue) const;
  std::string Text(int col) const;
  std::vector<std::string> TextList(int col) const;  // empty cell: one empty element
  std::vector<int> IntList(int col) const;           // empty cell or element cannot be read

 private:
  std::string_view Cell(int col) const;
  std::string_view TextCell(int col) const;  // a cell that must be valid UTF-8
  void Rewind() const;
  size_t CellCount() const;

  std::string_view row_;
  // The cell under the cursor: its column and its bytes [begin_, end_) of row_.
  mutable int col_ = 0;
  mutable size_t begin_ = 0;
  mutable size_t end_ = 0;
};

}  // namespace Veltric
