#pragma once

namespace Veltric {

// Status ids; a role keeps a map of status id to remaining turns.
struct StatuesType {
  static constexpr int XiaoChen = 1;
  static constexpr int ShengBing = 2;
  static constexpr int ShenQing = 3;
  static constexpr int LingGuang = 4;
  static constexpr int DongLiBuZu = 5;
  static constexpr int TaoHua = 6;
  static constexpr int JuSang = 7;
  static constexpr int YanXue = 8;
  static constexpr int ZHongBing = 9;
  static constexpr int DianMIng = 10;
  static constexpr int ZhuShi = 11;
  static constexpr int DongLIShiZ = 12;
};

}  // namespace Veltric
