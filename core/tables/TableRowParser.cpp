/*
 * Turns a cell error into one message, adding 1 to the error's 0-based column.
 */
#include "core/tables/TableRowParser.h"

namespace Veltric {

std::string DescribeRowError(const std::string& path, size_t line, const TableReadError& error) {
  return "配置表 " + path + " 第" + std::to_string(line) + "行第" + std::to_string(error.Column() + 1) +
         "列无法读取：" + error.what();
}

}  // namespace Veltric
