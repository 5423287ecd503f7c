#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/save/JsonOptional.h"

namespace Veltric {

// One thesis material of the library store or the study room.
struct MatChaLunData {
  int id = 0;
  std::string name;
  int level = 0;     // grade 0 to 5
  int rate = 0;      // plagiarism rate in percent
  int type = 0;      // 0 point, 1 evidence, 2 argumentation
  int attrType = 0;  // material group 0 to 6
  int MaxRate = 0;

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(MatChaLunData, id, name, level, rate, type, attrType, MaxRate)
};

// The ten writing slots of the study room; the field names are the saved format.
struct MatChaLunDataAllAdd {
  std::optional<MatChaLunData> matchLJData1;
  std::optional<MatChaLunData> matchLJData2;
  std::optional<MatChaLunData> matchLJData3;
  std::optional<MatChaLunData> matchLDData1;
  std::optional<MatChaLunData> matchLDData2;
  std::optional<MatChaLunData> matchLDData3;
  std::optional<MatChaLunData> matchLDData4;
  std::optional<MatChaLunData> matchLZData1;
  std::optional<MatChaLunData> matchLZData2;
  std::optional<MatChaLunData> matchLZData3;

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(MatChaLunDataAllAdd, matchLJData1, matchLJData2, matchLJData3,
                                              matchLDData1, matchLDData2, matchLDData3, matchLDData4,
                                              matchLZData1, matchLZData2, matchLZData3)
};

}  // namespace Veltric
