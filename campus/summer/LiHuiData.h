#pragma once

#include <nlohmann/json.hpp>

namespace Veltric {

// Sales of the current bank-internship meeting turn ("save_keySummerLiHuiData").
struct LiHuiData {
  int CunKuan = 0;
  int XinYongKa = 0;
  int ETC = 0;
  int ShouKuanMa = 0;

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(LiHuiData, CunKuan, XinYongKa, ETC, ShouKuanMa)
};

}  // namespace Veltric
