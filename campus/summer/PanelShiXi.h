#pragma once

#include <string_view>

#include "campus/summer/SummerSheet.h"
#include "core/ui/PanelConf.h"

namespace Veltric {

struct PanelShiXiData {};

// The bank internship's status sheet: skills and the sales progress of the five areas.
class PanelShiXi : public SummerSheet {
 public:
  static constexpr std::string_view kLayout = PanelConf::PanelShiXi;

 protected:
  void Fill() override;
};

}  // namespace Veltric
