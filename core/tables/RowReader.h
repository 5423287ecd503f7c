#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Veltric {

// Reads the cells of one typed table row: trailing carriage returns removed, split at ","
// without quoting, list cells split at "|". Every failure throws TableReadError naming the
// column, text that is not valid UTF-8 included. The cells are views into the row, which must
// outlive the reader.
//
// The row is split into cells once, when the reader is made, so reading a column costs two
// loads whatever the order the record reads them in.
class RowReader {
 public:
  explicit RowReader(std::string_view row);
  RowReader(const RowReader&) = delete;  // starts_ may point into the reader
  RowReader& operator=(const RowReader&) = delete;

  int Int(int col) const;                    // empty cell cannot be read
  int IntOr(int col, int emptyValue) const;  // empty cell gives emptyValue
  float FloatOr(int col, float emptyValue) const;
  std::string Text(int col) const;
  std::vector<std::string> TextList(int col) const;  // empty cell: one empty element
  std::vector<int> IntList(int col) const;           // empty cell or element cannot be read

 private:
  // The table rows are at most a few dozen cells wide; wider ones spill to the heap. A row is
  // scanned 16 bytes at a time, so the room for one block of commas more is kept.
  static constexpr size_t kInlineStarts = 64 + 16;

  void SplitCells();
  // Fills starts and returns the entries used, or 0 when more than capacity are needed.
  size_t SplitInto(size_t* starts, size_t capacity);
  std::string_view Cell(int col) const;
  std::string_view TextCell(int col) const;  // a cell that must be valid UTF-8

  std::string_view row_;
  // Offset of the first byte of each cell, then one past the end of the row (as if it ended
  // in a comma), so cell i is [starts[i], starts[i + 1] - 1).
  std::array<size_t, kInlineStarts> inlineStarts_;
  std::vector<size_t> heapStarts_;  // used instead when the row is wider
  const size_t* starts_ = inlineStarts_.data();
  size_t bounds_ = 0;  // entries used in starts_
  // A row that is valid UTF-8 as a whole has valid cells, as cells end at ASCII commas; only
  // the cells of a row that is not need checking one by one.
  bool rowIsUtf8_ = true;
  bool rowHasBars_ = false;  // when not, every list cell is one element
};

}  // namespace Veltric
