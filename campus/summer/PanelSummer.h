#pragma once

#include <string_view>

#include "campus/summer/SummerSheet.h"
#include "core/ui/PanelConf.h"

namespace Veltric {

struct PanelSummerData {};

// The survival trip's status sheet: the party's gauges, supplies and state.
class PanelSummer : public SummerSheet {
 public:
  static constexpr std::string_view kLayout = PanelConf::PanelSummer;

 protected:
  void Fill() override;
};

}  // namespace Veltric
