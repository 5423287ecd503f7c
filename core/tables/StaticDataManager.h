#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/TextSource.h"

namespace Veltric {

// The table store: raw rows of every configuration table by table id (a DataType value).
// Raw rows are split on demand by the quote-aware getters below.
class StaticDataManager {
 public:
  static StaticDataManager& Instance();
  static void ResetInstance();  // tests: start again from an empty store

  std::map<int, std::vector<std::string>> dictData;

  // Loads the asset at path and stores its rows under type. Returns false with a message
  // when the asset is missing or the id is already stored.
  bool LoadData(int type, const std::string& path, const TextSource& source, std::string& error);
  // Every line after the three header lines, empty lines included, split at "\n" only.
  static std::vector<std::string> SplitRows(std::string_view text);

  const std::vector<std::string>* GetTable(int type) const;
  // First row whose cell clo (plain split at ",") is the integer colVal; empty text when
  // none. A cell that is no integer (such as in the empty last row) does not match.
  std::string GetDataRowByID(int type, int clo, int colVal) const;

  static std::vector<std::string> CSVstrToArry(std::string_view splitStr);
  // These throw TableReadError for a missing column or a cell of the wrong kind.
  static int GetIntValueByRowDataId(int colId, std::string_view strContent);
  static float GetFloatValueByRowDataId(int colId, std::string_view strContent);
  static std::string GetStrValueByRowDataId(int colId, std::string_view strContent);
  static std::vector<int> GetArrayValueByRowDataId(int colId, std::string_view strContent);
};

}  // namespace Veltric
