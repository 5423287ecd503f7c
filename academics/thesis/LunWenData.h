#pragma once

#include <nlohmann/json.hpp>

#include "core/tables/StudyRecords.h"

namespace Veltric {

// The chosen thesis ("save_keyLunWenTitleData"), saved with copies of its three titles.
struct LunWenData {
  PaperTitle PData1;
  PaperTitle PData2;
  PaperTitle PLiZi;
  int ChaChong = 0;
  int lunDianPoint = 0;
  int lunJuPoint = 0;
  int lunZhengPoint = 0;
  int type = 0;  // layout 1 or 2
  int totalScore = 0;

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(LunWenData, PData1, PData2, PLiZi, ChaChong, lunDianPoint,
                                              lunJuPoint, lunZhengPoint, type, totalScore)
};

}  // namespace Veltric
