/*
 * Fills the trait records from one row each, taking cells by fixed 0-based column.
 */
#include "core/tables/TraitRecords.h"

#include "core/tables/RowReader.h"

namespace Veltric {

void TalentData::ReadData(std::string_view str) {
  const RowReader r(str);
  ID = r.Int(0);
  name = r.Text(1);
  info = r.Text(2);
  group = r.IntOr(3, 0);
  rarity = r.IntOr(4, 0);
  // A float here, while the records below keep an int under the same name.
  values = r.FloatOr(5, 0.0f);
}

void StatuesData::ReadData(std::string_view str) {
  const RowReader r(str);
  // This id has a fallback, unlike those of the other two records.
  id = r.IntOr(0, 0);
  name = r.Text(1);
  intro = r.Text(2);
  image = r.Text(3);
  values = r.IntOr(4, 0);
}

void ShuChongData::ReadData(std::string_view str) {
  const RowReader r(str);
  ID = r.Int(0);
  type = r.IntOr(1, 0);
  name = r.Text(2);
  info = r.Text(3);
  currentLevel = r.IntOr(4, 0);
  maxLevel = r.IntOr(5, 0);
  values = r.IntOr(6, 0);
  cost = r.IntOr(7, 0);
  dateType = r.IntOr(8, 0);
}

}  // namespace Veltric
