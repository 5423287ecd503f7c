/*
 * Supplies table texts to the loader tests, either from CSV files on disk or from a map in memory;
 * both report an unknown path as nullopt.
 */
#pragma once

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "core/tables/TableRegistry.h"
#include "core/tables/TextSource.h"

namespace Veltric::testing {

// Reads "<root>/<path>.csv" from disk.
inline TextSource FolderTextSource(std::string root) {
  return [root](const std::string& path) -> std::optional<std::string> {
    // Binary mode keeps carriage returns as they are in the file on every platform.
    std::ifstream in(root + "/" + path + ".csv", std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  };
}

// Every registered table as three header lines and no rows, with the given overrides.
inline std::map<std::string, std::string> EmptyTables() {
  std::map<std::string, std::string> tables;
  // The headers are required, since a text without three of them fails the load.
  for (const TableRegistration& entry : TableRegistry::Entries()) tables[entry.path] = "h1\nh2\nh3\n";
  return tables;
}

inline TextSource MapTextSource(std::map<std::string, std::string> tables) {
  // The source owns its copy, so later changes to the caller's map do not reach it.
  return [tables = std::move(tables)](const std::string& path) -> std::optional<std::string> {
    auto it = tables.find(path);
    if (it == tables.end()) return std::nullopt;
    return it->second;
  };
}

}  // namespace Veltric::testing
