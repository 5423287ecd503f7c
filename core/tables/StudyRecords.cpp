/*
 * Fills the study records from one table row each, taking cells by fixed 0-based column.
 * ParseTableRows calls ReadData on a fresh record and turns a thrown TableReadError into a message
 * with table, line and column. Moving a column in a table means renumbering it here.
 */
#include "core/tables/StudyRecords.h"

#include "core/tables/RowReader.h"

namespace Veltric {

void CourseElectiveData::ReadData(std::string_view str) {
  const RowReader r(str);
  // The id is read without a fallback, unlike the number cells below, which pass 0 as theirs.
  ID = r.Int(0);
  CourseName = r.Text(1);
  CourseType = r.IntOr(2, 0);
  CourseInSpecific = r.IntOr(3, 0);
  CourseImage = r.Text(4);
  courseTalent = r.IntOr(5, 0);
  CourseLevel = r.IntOr(6, 0);
  PreviousCourse = r.TextList(7);
  // The five r columns and the five weight columns keep the same order, 5 apart: r_mem is column
  // 10 and weight_mem column 15.
  R_emo = r.IntOr(8, 0);
  r_exp = r.IntOr(9, 0);
  r_mem = r.IntOr(10, 0);
  r_kno = r.IntOr(11, 0);
  r_log = r.IntOr(12, 0);
  weight_emo = r.IntOr(13, 0);
  weight_exp = r.IntOr(14, 0);
  weight_mem = r.IntOr(15, 0);
  weight_kno = r.IntOr(16, 0);
  weight_log = r.IntOr(17, 0);
  totalPoint = r.IntOr(18, 0);
  starCourse = r.IntOr(19, 0);
  comp_em = r.IntOr(20, 0);
  sele_em = r.IntOr(21, 0);
  comp_cs = r.IntOr(22, 0);
  sele_cs = r.IntOr(23, 0);
  comp_sci = r.IntOr(24, 0);
  sele_sci = r.IntOr(25, 0);
  comp_hum = r.IntOr(26, 0);
  sele_hum = r.IntOr(27, 0);
  comp_edu = r.IntOr(28, 0);
  sele_edu = r.IntOr(29, 0);
  courseConversation = r.TextList(30);
  shortName = r.Text(31);
}

void ClassBehaviourData::ReadData(std::string_view str) {
  const RowReader r(str);
  ID = r.Int(0);
  optionText = r.Text(1);
  efficiency = r.FloatOr(2, 0.0f);
  efficienyText = r.Text(3);
  rate = r.FloatOr(4, 0.0f);
  fatigueChange = r.IntOr(5, 0);
  fatigueText = r.Text(6);
  pressureChange = r.IntOr(7, 0);
  pressureText = r.Text(8);
  motivationChange = r.IntOr(9, 0);
  motivationText = r.Text(10);
}

void SkipClassData::ReadData(std::string_view str) {
  const RowReader r(str);
  ID = r.Int(0);
  type = r.Text(1);
  fatigueChange = r.IntOr(2, 0);
  pressureChange = r.IntOr(3, 0);
  motivationChange = r.IntOr(4, 0);
  possibility = r.FloatOr(5, 0.0f);
}

void PaperTitle::ReadData(std::string_view str) {
  const RowReader r(str);
  // Here, as in PaperData, the id too is read with the fallback 0, unlike the ids of the three
  // records above.
  id = r.IntOr(0, 0);
  title = r.Text(1);
  type = r.IntOr(2, 0);
  collage = r.IntOr(3, 0);
  rate = r.IntOr(4, 0);
  requirementHigh = r.TextList(5);
}

void PaperData::ReadData(std::string_view str) {
  const RowReader r(str);
  id = r.IntOr(0, 0);
  name = r.Text(1);
  weight = r.IntOr(2, 0);
  weightAD = r.IntOr(3, 0);
  rateLow = r.IntOr(4, 0);
  rateHigh = r.IntOr(5, 0);
  level = r.IntOr(6, 0);
  effect = r.FloatOr(7, 0.0f);
  effectType = r.IntOr(8, 0);
}

}  // namespace Veltric
