/*
 * Fills a daily quest record from the five cells of its table row, in column order.
 */
#include "campus/daily/DayTaskData.h"

#include "core/tables/RowReader.h"

namespace Veltric {

void DayTaskData::ReadData(std::string_view str) {
  const RowReader r(str);
  id = r.IntOr(0, 0);
  name = r.Text(1);
  intro = r.Text(2);
  values = r.FloatOr(3, 0.0f);
  reward = r.IntOr(4, 0);
}

}  // namespace Veltric
