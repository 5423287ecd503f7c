/*
 * Fills setting and player-stat records by column index. An empty id is read as 0, but a row too
 * short to have the column still throws.
 */
#include "core/tables/SettingRecords.h"

#include "core/tables/RowReader.h"

namespace Veltric {

void SettingData::ReadData(std::string_view str) {
  const RowReader r(str);
  id = r.IntOr(0, 0);
  name = r.Text(1);
  info = r.Text(2);
  values = r.FloatOr(3, 0.0f);
}

void PlayerStaueData::ReadData(std::string_view str) {
  const RowReader r(str);
  id = r.IntOr(0, 0);
  variable = r.Text(1);
  info = r.Text(2);
  number = r.IntOr(3, 0);
  numberMax = r.IntOr(4, 0);
}

}  // namespace Veltric
