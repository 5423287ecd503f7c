#pragma once

#include <string_view>
#include <vector>

#include "core/ui/PanelConf.h"
#include "engine/ui/Panel.h"

namespace Veltric {

class SignItem;

// The seven-day sign-in of the device: one card a game day, bookworm points on days 1, 3 to 6
// and a portrait's other costume on days 2 and 7, all kept in the shared save file.
class PanelSignDay : public engine::Panel {
 public:
  static constexpr std::string_view kLayout = PanelConf::PanelSignDay;
  static constexpr int kDays = 7;

  const std::vector<SignItem*>& signItemList() const { return signItemList_; }

 protected:
  void OnInit() override;

 private:
  std::vector<SignItem*> signItemList_;
};

}  // namespace Veltric
