/*
 * Turns one row of an event or ending table into one record by reading cells at fixed, zero-based
 * columns. Each ReadData sets a RowReader over the row text and assigns the fields in column
 * order, so the indices must follow the table's layout. Ids are read with Int, which is given no
 * fallback, while IntOr names the value to fall back on. Weights are checked as soon as they are
 * read, and a negative one throws with its column index.
 */
#include "core/tables/EventRecords.h"

#include "core/tables/RowReader.h"
#include "core/tables/TableReadError.h"

namespace Veltric {

// Fields are assigned one at a time, so a throw part way leaves the earlier ones already
// overwritten. With a weight of -5 the id, name and possibility are set but the times are not; a
// record whose read failed should not be used.
void EventCommonData::ReadData(std::string_view str) {
  const RowReader r(str);
  eventID = r.Int(0);
  eventName = r.Text(1);
  eventPossiblity = r.IntOr(2, 0);
  eventWeight = r.IntOr(3, 0);
  // The weighted draw needs weights of 0 or more.
  if (eventWeight < 0) throw TableReadError(3, "权重不能为负数：" + std::to_string(eventWeight));
  requiredVariables = r.TextList(4);
  startTime = r.IntOr(5, 0);
  endTime = r.IntOr(6, 0);
  isMain = r.IntOr(7, 0);
  isRepeatable = r.IntOr(8, 0);
  triggerPoint = r.IntOr(9, 0);
}

void EventConfigData::ReadData(std::string_view str) {
  const RowReader r(str);
  eventID = r.Int(0);
  eventName = r.Text(1);
  ID = r.IntOr(2, 0);
  optionType = r.IntOr(3, 0);
  requiredVariables = r.TextList(4);
  // Stays a list of strings although ID is an integer, so matching the two takes a conversion.
  nextID = r.TextList(5);
  Character = r.IntOr(6, 0);
  dialogueInfo = r.TextList(7);
  characterFaceID = r.IntOr(8, 0);
  characterPosition = r.IntOr(9, 0);
  holdCharacterPhoto = r.IntOr(10, 0);
  speicalEffect = r.IntOr(11, 0);
  music = r.Text(12);
  sfx = r.Text(13);
  showImage = r.Text(14);
  backGround = r.Text(15);
  itemReward = r.TextList(16);
  propReward = r.TextList(17);
  switchOpen = r.IntOr(18, 0);
  unlockOption = r.IntOr(19, 0);
  addEvent = r.TextList(20);
}

void EventEndAllData::ReadData(std::string_view str) {
  const RowReader r(str);
  eventID = r.Int(0);
  eventName = r.Text(1);
  // The weight is in column 2 here, not 3 as in EventCommonData, because this table has no
  // possibility column before it.
  eventWeight = r.IntOr(2, 0);
  // The ending draw needs weights of 0 or more.
  if (eventWeight < 0) throw TableReadError(2, "权重不能为负数：" + std::to_string(eventWeight));
  requiredVariables = r.TextList(3);
  level = r.IntOr(4, 0);
  levelMax = r.IntOr(5, 0);
  intro = r.Text(6);
}

void SpecialEventData::ReadData(std::string_view str) {
  const RowReader r(str);
  eventID = r.Int(0);
  eventName = r.Text(1);
  // The fallback of -1, here and for switchOpen, differs from the member default of 0, so it can
  // be told apart from a 0 written in the table.
  turn = r.IntOr(2, -1);
  shuchongReward = r.IntOr(3, 0);
  switchOpen = r.IntOr(4, -1);
}

void ProcessingEventData::ReadData(std::string_view str) {
  const RowReader r(str);
  eventID = r.Int(0);
  eventName = r.Text(1);
  eventTurn = r.IntOr(2, 0);
  eventRate = r.IntOr(3, 0);
  textFront = r.Text(4);
  eventText = r.Text(5);
  ageType = r.IntOr(6, 0);
  jobType = r.IntOr(7, 0);
  isTargetedEvent = r.IntOr(8, 0);
  isLoveEvent = r.IntOr(9, 0);
  Character = r.IntOr(10, 0);
  targetAge = r.IntOr(11, 0);
  targetJob = r.IntOr(12, 0);
  // Read without a fallback, like the id and unlike the other numbers of this row.
  type = r.Int(13);
}

void TalentProcessedEventData::ReadData(std::string_view str) {
  const RowReader r(str);
  ID = r.Int(0);
  info = r.Text(1);
  requiredTalent = r.IntList(2);
  Num = r.IntList(3);
}

}  // namespace Veltric
