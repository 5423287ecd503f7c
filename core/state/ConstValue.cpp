/*
 * Fills the lists and the calendar that ConstValue declares, either from literals or through the
 * two small builders below. They are set up during static initialisation, whose order across
 * source files is not fixed, so another file's static initialiser cannot count on them being
 * ready.
 */
#include "core/state/ConstValue.h"

namespace Veltric {

namespace {

// Includes both ends, so Range(1, 6) gives six ids; first greater than last gives an empty list.
std::vector<int> Range(int first, int last) {
  std::vector<int> ids;
  for (int id = first; id <= last; ++id) ids.push_back(id);
  return ids;
}

std::map<int, int> BuildMonthAll() {
  // Turn 0 is the second half of August; two turns per month after it.
  std::map<int, int> months{{0, 8}};
  // Integer division pairs the turns: 1 and 2 give 9, 7 and 8 give 12. The modulo wraps the year,
  // so turn 9 gives 12 % 12 + 1 = 1, and turn 24 is back at 8. Later turns have no entry.
  for (int turn = 1; turn <= 24; ++turn) months[turn] = (8 + (turn + 1) / 2 - 1) % 12 + 1;
  return months;
}

}  // namespace

const std::vector<std::string> ConstValue::XueQiStr = {"", "一", "二", "三", "四"};
const std::vector<std::string> ConstValue::MonthStr = {"", "一", "二", "三", "四", "五", "六",
                                                       "七", "八", "九", "十", "十一", "十二"};
const std::vector<std::string> ConstValue::DaySStr = {"", "上", "下"};
// Counted from 0, unlike the three lists above, where entry 1 is the first real text.
const std::vector<std::string> ConstValue::BloodStr = {"A", "B", "O", "AB"};
const std::map<int, int> ConstValue::MonthAll = BuildMonthAll();

// Pairs of turns that repeat every 24 turns, the length of a year.
const std::vector<int> ConstValue::WinterTurn = {10, 11, 34, 35, 58, 59, 82, 83};
const std::vector<int> ConstValue::SummerTurn = {21, 22, 23, 24, 45, 46, 47, 48, 69, 70, 71, 72};
// From 73 to 92 the only turns left out are 82 and 83, which WinterTurn holds.
const std::vector<int> ConstValue::SpecialNoClass = {1,  9,  20, 25, 33, 44, 49, 57, 68,
                                                     73, 74, 75, 76, 77, 78, 79, 80, 81,
                                                     84, 85, 86, 87, 88, 89, 90, 91, 92};
const std::vector<int> ConstValue::forceZiXin = {5, 16, 29, 40, 53, 64};
const std::vector<int> ConstValue::chatMoneyFromMon = {1, 12, 25, 36, 49, 60, 73, 84};
// Not sorted, so it needs a linear search. It includes every turn of forceZiXin.
const std::vector<int> ConstValue::SpecialTurnNoCheck = {1, 25, 49, 9,  33, 57, 20, 44, 68,
                                                         5, 16, 29, 40, 53, 64, 73, 81, 92};

const std::vector<int> ConstValue::SpecialEventEndRemove = {
    12001, 12003, 12004, 12006, 12007, 12032, 12033, 12034, 12035, 12043,
    12044, 12036, 12037, 12038, 12039, 12040, 12041, 12042, 33019, 33004};
const std::vector<int> ConstValue::SpecialBeiGaoBai = {19004, 19005, 19006};
const std::vector<int> ConstValue::finalSpeEvent = {14070, 33007, 3,     4,     5,     6,     17010,
                                                    13013, 30001, 33011, 33019, 14006, 14122, 14143};
// This list and the six after it split ids 1 to 42 into consecutive blocks of six, without gaps or
// overlap.
const std::vector<int> ConstValue::qingGan = Range(1, 6);
const std::vector<int> ConstValue::biaoDa = Range(7, 12);
const std::vector<int> ConstValue::zhishi = Range(13, 18);
const std::vector<int> ConstValue::luoJi = Range(19, 24);
const std::vector<int> ConstValue::jiYi = Range(25, 30);
const std::vector<int> ConstValue::wanNeng = Range(31, 36);
const std::vector<int> ConstValue::jinDian = Range(37, 42);

}  // namespace Veltric
