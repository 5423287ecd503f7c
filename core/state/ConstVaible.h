/*
 * Gives a number to each variable that game data can name, and groups some of those numbers into
 * ranges. Code that reads an id can compare it with a named constant or ask a range whether it
 * contains the id, so a whole family can be handled by one test. Single ids lie below 1000;
 * affection and status ids are computed by adding an index to a base. Since requirement strings
 * and effect entries carry the bare numbers, changing a value here changes what existing data
 * means.
 */
#pragma once

namespace Veltric {

// An inclusive range of variable ids.
struct IdRange {
  // Must not be greater than last; a reversed pair is accepted but contains nothing.
  int first;
  int last;
  // Both ends count: for the range 300 to 306, ids 300 and 306 are inside and 307 is not. Being
  // constexpr, it also works in compile-time checks.
  constexpr bool Contains(int id) const { return id >= first && id <= last; }
};

// Variable ids of requirement strings, effect entries and dialogue commands. 40 is unused;
// the ids of the three unnamed ranges at the end are colleagues, characters and statuses.
struct ConstVaible {
  static constexpr int PlayerZM = 1;
  static constexpr int HaveTianFu = 2;
  static constexpr int DoneEvent = 3;
  static constexpr int SwitchOpen = 4;
  static constexpr int ItemType = 5;
  static constexpr int MoneyType = 6;
  static constexpr int DongLiType = 7;
  static constexpr int YaLiType = 8;
  static constexpr int PiLaoType = 9;
  static constexpr int XingXiangType = 10;
  static constexpr int QingShangType = 11;
  static constexpr int MingWangType = 12;
  static constexpr int QingGanType = 13;
  static constexpr int BiaoDaType = 14;
  static constexpr int ZhiShiType = 15;
  static constexpr int LuoJiType = 16;
  static constexpr int JiYiType = 17;
  static constexpr int CouseOneType = 18;
  static constexpr int CouseTwoType = 19;
  static constexpr int CouseThreeType = 20;
  static constexpr int LunWenType = 21;
  static constexpr int QZPaiMingType = 22;
  static constexpr int QMScoreType = 23;
  static constexpr int HaveCourseId = 24;
  static constexpr int InsertEvent = 25;
  static constexpr int SystemType = 26;
  static constexpr int NoHaveDoneEvent = 27;
  static constexpr int YiYuanType = 28;
  static constexpr int CloseUnLock = 29;
  static constexpr int PlayZhuangChagn = 30;
  static constexpr int WihLoveEvent = 31;
  static constexpr int PlayAnimation = 32;
  static constexpr int PlayVideo = 33;
  static constexpr int CurrentCourseType = 34;
  static constexpr int DaGongStatue = 35;
  static constexpr int XingDongLiChange = 36;
  static constexpr int PlayGameEnd = 37;
  static constexpr int LunWenLevel = 38;
  static constexpr int CheckTianFuDaGongEffct = 39;
  static constexpr int CheckTianFuAttrShiYanSHiEffct = 41;
  static constexpr int CheckTianFuAttrFaChuanDEffct = 42;
  static constexpr int CheckTianFuAttrWenYinDEffct = 43;
  static constexpr int CheckTianFuAttrJiaJiaoEffct = 44;
  static constexpr int CheckTianFuAttrShuDianKSEffct = 45;
  static constexpr int CheckTianFuAttrDianYingYEffct = 46;
  static constexpr int CheckTianFuAttrKanGeJuEffct = 47;
  static constexpr int CheckTianFuAttDianJingEffct = 48;
  static constexpr int CheckTianFuAttJieQiuEffct = 49;
  static constexpr int RandomNumEvent = 50;
  // Stands outside TalentBonusIds despite its similar name, because 50 between it and that range
  // is a different kind of id. The same holds for 39 at the other end.
  static constexpr int CheckTianFuAttAnimalEffct = 51;
  static constexpr int HGDRenQi = 100;
  static constexpr int HGDRenJun = 101;
  static constexpr int HGDZiJin = 102;
  static constexpr int HGDGuiMo = 103;
  static constexpr int HGDPinJIa = 104;
  static constexpr int HGDRFuWuYuan = 105;
  static constexpr int HGDDaChu = 106;
  static constexpr int HGDZongFen = 107;
  static constexpr int HGDZhuangTai = 108;
  static constexpr int JingShen = 200;
  static constexpr int KouKe = 201;
  static constexpr int JiE = 202;
  static constexpr int Food = 203;
  static constexpr int Water = 204;
  static constexpr int Tools = 205;
  static constexpr int KSu = 206;
  static constexpr int Fires = 207;
  static constexpr int TTStatue = 208;
  static constexpr int TieChan = 209;
  static constexpr int DisTance = 210;
  static constexpr int ZhiSHiCB = 300;
  static constexpr int JiaoJINL = 301;
  static constexpr int ShiMinGC = 302;
  static constexpr int XinShiQ = 303;
  static constexpr int DAXueCheng = 304;
  static constexpr int LaoChengQ = 305;
  static constexpr int GaoXinQ = 306;
  static constexpr int SXCunKuan = 319;
  static constexpr int SXXinYongKa = 320;
  static constexpr int SXETC = 321;
  static constexpr int SXShouKuanMa = 322;
  static constexpr int CurrentTurnYeJi = 323;
  static constexpr int TotalYeJi = 324;
  static constexpr int ConiterXueYuan = 402;

  // Families of named ids that share one rule.
  static constexpr IdRange TalentBonusIds{CheckTianFuAttrShiYanSHiEffct, CheckTianFuAttJieQiuEffct};
  // Covers 100 to 108, all of them named above.
  static constexpr IdRange RestaurantIds{HGDRenQi, HGDZhuangTai};
  // Covers 200 to 210, all of them named above.
  static constexpr IdRange TripIds{JingShen, DisTance};
  // Covers 300 to 306; the ids from 308 on belong to ColleagueIds.
  static constexpr IdRange InternshipIds{ZhiSHiCB, GaoXinQ};
  // Covers 319 to 322 only. The next two ids, 323 and 324, are named but stay outside.
  static constexpr IdRange BankSalesIds{SXCunKuan, SXShouKuanMa};

  // Ids without a name each. A colleague's id is its goodwill id; a character's affection id is
  // AffectionBase + the character; a status id is StatusBase + the status.
  static constexpr IdRange ColleagueIds{308, 317};
  // Character 7 has id 1007, and subtracting the base gives the character back. The base itself is
  // not an affection id, so character numbers start at 1.
  static constexpr int AffectionBase = 1000;
  // Ends at 1999, below the status ids, so no id can belong to both families. A character number
  // above 999 would break that.
  static constexpr IdRange AffectionIds{AffectionBase + 1, AffectionBase + 999};
  static constexpr int StatusBase = 2000;
  // Runs from 2001 to 2999; status 12, for example, is 2012.
  static constexpr IdRange StatusIds{StatusBase + 1, StatusBase + 999};
};

}  // namespace Veltric
