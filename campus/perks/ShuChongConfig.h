#pragma once

#include <nlohmann/json.hpp>

namespace Veltric {

// A bought bookworm-perk level; effxt is the level row's value.
struct ShuChongConfig {
  int Id = 0;
  int type = 0;  // a ShuChongType value
  int level = 0;
  int effxt = 0;

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(ShuChongConfig, Id, type, level, effxt)
};

}  // namespace Veltric
