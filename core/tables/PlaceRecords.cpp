/*
 * Fills each record from one row by fixed column index, so a column moved in the table needs its
 * number changed here.
 */
#include "core/tables/PlaceRecords.h"

#include "core/tables/RowReader.h"

namespace Veltric {

void FunctionListData::ReadData(std::string_view str) {
  const RowReader r(str);
  ID = r.Int(0);
  name = r.Text(1);
  isFirstPage = r.IntOr(2, 0);
  // An empty cell still gives one empty string, so the list itself is not empty after a read.
  subFunctionID = r.TextList(3);
  initialLock = r.IntOr(4, 0);
  cost = r.IntOr(5, 0);
  iconName = r.Text(6);
}

void DefData::ReadData(std::string_view str) {
  const RowReader r(str);
  id = r.Int(0);
  scenes = r.Text(1);
  music = r.Text(2);
  background = r.Text(3);
}

void AniMationData::ReadData(std::string_view str) {
  const RowReader r(str);
  ID = r.Int(0);
  animationName = r.Text(1);
  folderName = r.Text(2);
  aniName = r.Text(3);
  duration = r.FloatOr(4, 0.0f);
}

}  // namespace Veltric
