#pragma once

#include <stdexcept>
#include <string>

namespace Veltric {

// A configuration cell that cannot be read. Carries the 0-based column so the loader can
// name table, line and column in one message.
class TableReadError : public std::runtime_error {
 public:
  TableReadError(int column, const std::string& what) : std::runtime_error(what), column_(column) {}
  int Column() const { return column_; }

 private:
  int column_;
};

// The reason given for text that is not valid UTF-8, by the typed and the raw readers alike.
inline constexpr const char* kNotUtf8 = "不是有效的 UTF-8 文本";

}  // namespace Veltric
