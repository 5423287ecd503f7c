#pragma once

#include <string_view>

#include "core/ui/PanelConf.h"
#include "core/ui/PanelGetAwardData.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Selectable.h"

namespace Veltric {

// The award list: one row (icon at native size and name) per granted item id, closed by a tap.
class PanelGetAward : public engine::Panel {
 public:
  static constexpr std::string_view kLayout = PanelConf::PanelGetAward;

  // Opens the list over the current screen (an open list shows the new items).
  static void Show(std::vector<int> itemList);

 protected:
  void OnInit() override;
  void OnBeforeDestroy() override { ClearUIComponents(); }

 private:
  PanelGetAwardData data_;
  engine::Button* mask = nullptr;
  engine::GameObject* AwardTrans = nullptr;
  engine::GameObject* Items = nullptr;

  void ClearUIComponents();
};

}  // namespace Veltric
