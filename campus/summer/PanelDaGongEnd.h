#pragma once

#include <string_view>

#include "campus/summer/SummerSheet.h"
#include "core/ui/PanelConf.h"

namespace Veltric {

struct PanelDaGongEndData {};

// The restaurant job's status sheet: guests, spend, staff, size, rating, funds, score and state.
class PanelDaGongEnd : public SummerSheet {
 public:
  static constexpr std::string_view kLayout = PanelConf::PanelDaGongEnd;

 protected:
  void Fill() override;
};

}  // namespace Veltric
