#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace Veltric {

// One report line of a settlement in the role's turn log ("save_keyHisStroyProcess").
struct ProcessHistroy {
  int xueqi = 0;  // study year
  int month = 0;
  std::string hisStr;

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(ProcessHistroy, xueqi, month, hisStr)
};

}  // namespace Veltric
