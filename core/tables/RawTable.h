#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Status.h"

namespace Veltric {

// The text of one configuration table and its rows: every line after the three header lines,
// empty lines included, split at "\n" only. The rows are views into the table's own copy of
// the text, which stays at one address when the table is moved.
class RawTable {
 public:
  static constexpr size_t kHeaderLines = 3;

  // A Format error naming the table, line and column when the three header lines cannot be
  // found (fewer lines, or a line with nothing but carriage returns).
  static engine::Result<RawTable> Read(std::string text, const std::string& path);

  const std::vector<std::string_view>& Rows() const { return rows_; }

  // A Format error naming the line and column of the first byte of the rows that is not valid
  // UTF-8. For tables kept only as raw rows: typed readers check their own text cells.
  engine::Status CheckText(const std::string& path) const;

 private:
  RawTable() = default;

  std::unique_ptr<const std::string> text_;
  std::string_view body_;  // the rows with their line breaks
  std::vector<std::string_view> rows_;
};

}  // namespace Veltric
