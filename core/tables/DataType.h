/*
 * Gives each configuration table a fixed integer id, with 0 reserved for no table. The ids are
 * static constexpr ints, so they work as switch labels or plain int arguments without a cast.
 * Related tables often have neighbouring ids, but not in every group, so code should name the
 * constants rather than compute one from another.
 */
#pragma once

namespace Veltric {

// Configuration table ids, numbered in declaration order.
struct DataType {
  static constexpr int None = 0;
  static constexpr int CollageList = 1;
  static constexpr int Setting = 2;
  static constexpr int Talent = 3;
  static constexpr int PlayerStues = 4;
  static constexpr int CourseElective = 5;
  static constexpr int SkipClass = 6;
  static constexpr int ClassBehaviour = 7;
  static constexpr int Task = 8;
  static constexpr int Task_Limit = 9;
  static constexpr int Game_Limit = 10;
  static constexpr int NPCList = 11;
  static constexpr int ProcessingEvent = 12;
  static constexpr int TalentProcessedEvent = 13;
  static constexpr int Talk = 14;
  // From here to 36 the ids come in pairs, an Event table on the odd number and its Config table
  // one higher: WinterEvent is 31 and WinterConfig 32.
  static constexpr int MainStageEvent = 15;
  static constexpr int MainStageConfig = 16;
  static constexpr int AfterDormStageEvent = 17;
  static constexpr int AfterDormStageConfig = 18;
  static constexpr int BeforeDormStageEvent = 19;
  static constexpr int BeforeDormStageConfig = 20;
  static constexpr int ClassStageEvent = 21;
  static constexpr int ClassStageConfig = 22;
  static constexpr int BeforeSummerEvent = 23;
  static constexpr int BeforeSummerConfig = 24;
  static constexpr int SummerEvent = 25;
  static constexpr int SummerConfig = 26;
  static constexpr int EndSummerEvent = 27;
  static constexpr int EndSummerConfig = 28;
  static constexpr int BeforeWinterEvent = 29;
  static constexpr int BeforeWinterConfig = 30;
  static constexpr int WinterEvent = 31;
  static constexpr int WinterConfig = 32;
  static constexpr int EndWinterEvent = 33;
  static constexpr int EndWinterConfig = 34;
  static constexpr int DormIngEvent = 35;
  static constexpr int DormIngConfig = 36;
  static constexpr int NameListData = 37;
  static constexpr int FunctionData = 38;
  static constexpr int FoodListData = 39;
  static constexpr int FoodDetailData = 40;
  static constexpr int ItemListData = 41;
  static constexpr int AnimationData = 42;
  static constexpr int BankData = 43;
  static constexpr int ChatZhuDongData = 44;
  static constexpr int ChatBeiDongData = 45;
  static constexpr int HobbyData = 46;
  static constexpr int GiftData = 47;
  static constexpr int DayTask = 48;
  static constexpr int WinOrSummerFunctionData = 49;
  static constexpr int S1EventFunctionData = 50;
  static constexpr int SatuesData = 51;
  static constexpr int CheckStueEvent = 52;
  // The Event and Config pairs resume at 52 and run to 59, now with the Event table on the even
  // number. Whether an id is odd or even therefore does not tell which kind of table it is.
  static constexpr int CheckStueConfig = 53;
  static constexpr int BeforeSummerDGEvent = 54;
  static constexpr int BeforeSummerDGConfig = 55;
  static constexpr int SummerDGEvent = 56;
  static constexpr int SummerDGConfig = 57;
  static constexpr int EndSummerDGEvent = 58;
  static constexpr int EndSummerDGConfig = 59;
  static constexpr int ShuChongData = 60;
  // The ending tables pair up as well, Data before Config: 61 with 62, and 63 with 64.
  static constexpr int EndAllData = 61;
  static constexpr int EndAllConfig = 62;
  static constexpr int EndPersonAllData = 63;
  static constexpr int EndPersonAllConfig = 64;
  // The S-numbered function tables are not contiguous: S1 is 50, S2 has both 65 and 66, and S3 is
  // 70. A range test from S1 to S3 would also take in unrelated tables such as ShuChongData at 60.
  static constexpr int S2EventFunctionDataS = 65;
  static constexpr int S2EventFunctionDataP = 66;
  static constexpr int PaperTitleData = 67;
  static constexpr int PaperDescData = 68;
  static constexpr int DefData = 69;
  static constexpr int S3EventFunctionData = 70;
  // Highest id. The numbers run from 0 to 71 without gaps, so the next table in sequence would be
  // 72.
  static constexpr int EndSpecialEvent = 71;
};

}  // namespace Veltric
