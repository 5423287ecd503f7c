#pragma once

#include <string_view>

#include "campus/food/PanelFoodEndData.h"
#include "core/ui/PanelConf.h"
#include "engine/ui/Panel.h"

namespace Veltric {

// The meal result: the dish's attribute gains shown (from the values before the meal) and
// applied, then its other effects; done closes it.
class PanelFoodEnd : public engine::Panel {
 public:
  static constexpr std::string_view kLayout = PanelConf::PanelFoodEnd;

  // Opens the result of the dish with that id; false, with a log line, when it has no row.
  static bool OpenForDish(int dishId);

 protected:
  void OnInit() override;

 private:
  PanelFoodEndData data_;

  void InItUIMessage();
  void OnClickClose();
};

}  // namespace Veltric
