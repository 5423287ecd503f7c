#pragma once

#include <nlohmann/json.hpp>

namespace Veltric {

// The summer restaurant job ("save_keySumerrHuoGuoDian").
struct HuoGuoDianData {
  int RenQi = 0;
  int RenJun = 0;
  int ZiJin = 0;
  int GuiMo = 0;
  float PingJia = 0.0f;  // 0 to 5
  int FuWuYuan = 0;
  int DaChu = 0;
  int ZongFen = 0;
  int ZhuangTai = 0;  // 1 booming, 2 slump, otherwise normal

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(HuoGuoDianData, RenQi, RenJun, ZiJin, GuiMo, PingJia,
                                              FuWuYuan, DaChu, ZongFen, ZhuangTai)
};

// The summer survival trip ("save_keySumerrLvYou").
struct SummerLVData {
  int JingShen = 0;
  int KouKe = 0;
  int JiE = 0;
  int Food = 0;
  int Water = 0;
  int Tools = 0;
  int KangSS = 0;
  int Fires = 0;
  int TDStaue = 0;
  int TieChan = 0;
  int Distances = 0;
  bool isNoAttr = false;  // supplies ran short at some stage; never cleared

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(SummerLVData, JingShen, KouKe, JiE, Food, Water, Tools,
                                              KangSS, Fires, TDStaue, TieChan, Distances, isNoAttr)
};

// The bank internship ("save_keySumerrShiXi").
struct ShiXiData {
  int JiaoJi = 0;
  int ZhiShi = 0;
  int ShiMin = 0;
  int XinShi = 0;
  int DaXue = 0;
  int LaoCheng = 0;
  int GaoXin = 0;

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(ShiXiData, JiaoJi, ZhiShi, ShiMin, XinShi, DaXue,
                                              LaoCheng, GaoXin)
};

}  // namespace Veltric
