/*
 * Numbers the daily quests from 1 to 15 without gaps, as plain ints that can be compared with a
 * table row's id.
 */
#pragma once

namespace Veltric {

// Daily-quest ids, the rows of the daily-quest table.
struct DayTaskType {
  static constexpr int ShareAward = 1;
  static constexpr int GoWenQuan = 2;
  static constexpr int GetCoins = 3;
  static constexpr int TaoHuaYun = 4;
  static constexpr int CourseA = 5;
  static constexpr int XiongMao = 6;
  static constexpr int CouseHard = 7;
  static constexpr int BuyCake = 8;
  static constexpr int YueHui = 9;
  static constexpr int BuyBook = 10;
  static constexpr int JiangXueJin = 11;
  static constexpr int PlayCGame = 12;
  static constexpr int CostCoins = 13;
  static constexpr int FaChuanDan = 14;
  // Unrelated to the constant of the same name in ConstVaible, which is 33; the two sets of ids
  // are separate.
  static constexpr int PlayVideo = 15;
};

}  // namespace Veltric
