/*
 * Collects limits, turn lists, display texts and resource names in one place, reached without
 * creating an object. The integers are compile-time constants, the containers are defined once in
 * ConstValue.cpp, and the strings are inline and need no definition elsewhere.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

namespace Veltric {

// Game-wide constants, turn lists, calendar texts and resource names. Read-only.
struct ConstValue {
  static constexpr int MaxHaveTeZi = 5;
  static constexpr int MaxCourseProgress = 1000;
  static constexpr int MaxFiveProgress = 1000;
  static constexpr int MaxClassCount = 3;
  static constexpr int MaxTotalClassCount = 21;
  // The turn lists below stop at this turn too, so a larger limit means going through them as
  // well.
  static constexpr int MaxTurnEnd = 92;
  static constexpr int MaxPlayerHaoGanDu = 100;
  static constexpr int MaxStuCount = 60;

  static const std::vector<std::string> XueQiStr;
  // Indexed directly by month number: entry 9 is the text for September.
  static const std::vector<std::string> MonthStr;
  static const std::vector<std::string> DaySStr;
  static const std::vector<std::string> BloodStr;
  // Maps turns 0 to 24 to a month number, which can then index MonthStr. As a const map it has no
  // operator[]; lookups go through find or at, and at throws for a turn outside that span.
  static const std::map<int, int> MonthAll;

  static const std::vector<int> WinterTurn;
  static const std::vector<int> SummerTurn;
  static const std::vector<int> SpecialNoClass;
  static const std::vector<int> forceZiXin;
  static const std::vector<int> chatMoneyFromMon;
  static const std::vector<int> SpecialTurnNoCheck;

  static const std::vector<int> SpecialEventEndRemove;
  static const std::vector<int> SpecialBeiGaoBai;
  // The order is not ascending, and an id may also be in another list, as 33019 is in
  // SpecialEventEndRemove.
  static const std::vector<int> finalSpeEvent;
  static const std::vector<int> qingGan;
  static const std::vector<int> biaoDa;
  static const std::vector<int> zhishi;
  static const std::vector<int> luoJi;
  static const std::vector<int> jiYi;
  static const std::vector<int> wanNeng;
  static const std::vector<int> jinDian;

  // Values for folders end in a slash, while atlas and icon names do not.
  static inline const std::string BgImagePath = "MainBg/";
  static inline const std::string RoleImageAtlas = "PersonBody";
  static inline const std::string RoleImageFaceAtlas = "PersonFace";
  static inline const std::string IconAdressAtlas = "IconAdress";
  static inline const std::string FoodIconAtlas = "FoodIcon";
  static inline const std::string StoreIconAtlas = "StoreIcon";
  static inline const std::string ItemIconAtlas = "ItemIcon";
  static inline const std::string SpinePath = "Animation/Spines/";
  static inline const std::string HeadIcon = "HeadIcon";
  static inline const std::string ClassIcon = "ClassIcon";
  static inline const std::string StatuesIcon = "StatuesIcon";
  static inline const std::string MusicSoundPath = "Sound/music/";
  static inline const std::string EffctSoundPath = "Sound/effct/";
};

}  // namespace Veltric
