#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/RawTable.h"
#include "core/tables/TextSource.h"
#include "engine/app/App.h"
#include "engine/base/Service.h"
#include "engine/base/Status.h"

namespace Veltric {

// The table store: raw rows of every configuration table by table id (a DataType value).
// Raw rows are split on demand by the quote-aware getters below. A service of the App, so a
// fresh App starts from an empty store.
class StaticDataManager : public engine::AppService {
 public:
  StaticDataManager() = default;  // a store of its own, such as the one a load fills first
  explicit StaticDataManager(engine::App&) {}
  static StaticDataManager& Instance() { return engine::App::Current().Service<StaticDataManager>(); }

  std::map<int, RawTable> dictData;

  // Loads the asset at path and stores its rows under type. Fails when the asset is missing,
  // the id is already stored or the text is not a table (RawTable::Read).
  engine::Status LoadData(int type, const std::string& path, const TextSource& source);

  const std::vector<std::string_view>* GetTable(int type) const;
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
