/*
 * Fills name, NPC, hobby, gift and chat records from table rows, each field from a fixed column.
 * Name and NPC rows must supply an id, while the other three let it fall back to 0, so several of
 * those records may share the id 0.
 */
#include "core/tables/PeopleRecords.h"

#include "core/tables/RowReader.h"

namespace Veltric {

void NameListData::ReadData(std::string_view str) {
  const RowReader r(str);
  ID = r.Int(0);
  name = r.Text(1);
  // The fallback of -1 keeps a missing picture number apart from a written 0.
  pic = r.IntOr(2, -1);
}

void NpcData::ReadData(std::string_view str) {
  const RowReader r(str);
  ID = r.Int(0);
  name = r.Text(1);
  info = r.Text(2);
  value = r.IntOr(3, 0);
  friendList = r.IntOr(4, 0);
  // Stored as written, with no check of its format here, so code that needs the date has to parse
  // it.
  birthday = r.Text(5);
  Constellation = r.Text(6);
  bloodType = r.IntOr(7, 0);
  tall = r.Text(8);
  preferItem = r.Text(9);
  gender = r.IntOr(10, 0);
  ageType = r.IntOr(11, 0);
  jobType = r.IntOr(12, 0);
  canLove = r.IntOr(13, 0);
  currentLover = r.IntOr(14, 0);
  classs = r.Text(15);
}

void HobbyData::ReadData(std::string_view str) {
  const RowReader r(str);
  ID = r.IntOr(0, 0);
  name = r.Text(1);
  hobby = r.TextList(2);
  gender = r.IntOr(3, 0);
  hobbyId = r.TextList(4);
}

void GiftData::ReadData(std::string_view str) {
  const RowReader r(str);
  ID = r.IntOr(0, 0);
  name = r.Text(1);
  rate = r.IntOr(2, 0);
  takeGiftHappy = r.Text(3);
  takeGiftNormal = r.Text(4);
  rejectGift = r.Text(5);
  dataRate = r.IntOr(6, 0);
  acceptDate = r.Text(7);
  rekectDate = r.Text(8);
  comingForDate = r.Text(9);
  missDate = r.Text(10);
  askFordating = r.Text(11);
  alreadySend = r.Text(12);
}

void ChatData::ReadData(std::string_view str) {
  const RowReader r(str);
  ID = r.IntOr(0, 0);
  // A list of integers here, unlike the text name of the other records in this group; teller is a
  // list of integers too.
  name = r.IntList(1);
  teller = r.IntList(2);
  chatInfo = r.TextList(3);
  speicalEvent = r.IntOr(4, 0);
  giftPrice = r.IntOr(5, 0);
  rate = r.IntOr(6, 0);
}

}  // namespace Veltric
