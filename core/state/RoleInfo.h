/*
 * Holds one role's persistent state as plain fields and defines how that state becomes JSON and
 * back. The macro at the end generates the conversion functions, with each member's name as its
 * JSON key. On loading, an absent key takes its value from a default-constructed RoleInfo, so the
 * initializers here double as load defaults. The study year is not stored but derived from a turn
 * by StudyYearOfTurn.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "academics/lessons/CoursePro.h"
#include "campus/bag/ItemData_SO.h"

namespace Veltric {

// The player's saved record ("save_keyRoleInfo"). Every field is saved; fields missing from
// an older save load with the defaults below.
struct RoleInfo {
  std::string FirstName;  // surname
  std::string LastName;   // given name
  int HeadIcon = 0;
  std::string UniversityName;
  int BirtyMonth = 0;
  int BirtyDay = 0;
  int BloodType = 0;  // index into ConstValue::BloodStr
  std::string XueYuan;
  int XueYuanId = 0;
  std::vector<int> TeZiList;
  std::int64_t Coins = 0;
  int Fatigue = 0;
  int Pressure = 0;
  int Motivation = 0;
  int Emotion = 0;
  int Expression = 0;
  int KnowLedge = 0;
  int Logic = 0;
  int Memorization = 0;
  int ShuChong = 0;
  int RoleSex = 0;
  std::string roleHead;
  std::vector<CoursePro> CurrentCourse;  // [0] compulsory, [1] and [2] electives
  int LunWenProgress = 0;
  std::vector<CoursePro> allCoursePro;
  int CurrentXueQi = 0;
  int CurrentMonth = 0;
  int CurrentDays = 0;
  int CurrentClassStatues = 0;
  int CurrentTurn = 0;
  std::vector<ItemData_SO> BagDataList;
  std::vector<ItemData_SO> equpiList;
  int GameTypeStaues = 0;  // a GameTypeStaue value
  int XingXiangVal = 0;
  int QingShangVal = 0;
  int MingWangVal = 0;
  int PlayerYSatue = 0;
  int LingPai = 0;
  bool isEnd = false;

  // Study year 1 to 4 of a turn: 0-24, 25-48, 49-72, then 73 on.
  static int StudyYearOfTurn(int turn);

  // A field missing from this list still compiles but is neither written nor read back, so a new
  // member has to be added in both places. Renaming a member renames its JSON key, and a value
  // saved under the former key is then ignored in favour of the default. The defaults cover absent
  // keys only: a key whose value has an incompatible type throws.
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(RoleInfo, FirstName, LastName, HeadIcon, UniversityName,
                                              BirtyMonth, BirtyDay, BloodType, XueYuan, XueYuanId, TeZiList,
                                              Coins, Fatigue, Pressure, Motivation, Emotion, Expression,
                                              KnowLedge, Logic, Memorization, ShuChong, RoleSex, roleHead,
                                              CurrentCourse, LunWenProgress, allCoursePro, CurrentXueQi,
                                              CurrentMonth, CurrentDays, CurrentClassStatues, CurrentTurn,
                                              BagDataList, equpiList, GameTypeStaues, XingXiangVal,
                                              QingShangVal, MingWangVal, PlayerYSatue, LingPai, isEnd)
};

}  // namespace Veltric
