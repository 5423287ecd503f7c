#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/ui/PanelConf.h"
#include "engine/ui/Panel.h"
#include "turnloop/tools/PanelToolsData.h"

namespace Veltric {

struct RoleInfo;

// Test shortcuts of development builds: money, attributes, action points, the turn, the done
// event lists and affection, changed directly on the current role.
class PanelTools : public engine::Panel {
 public:
  static constexpr std::string_view kLayout = PanelConf::PanelTools;
  static constexpr const char* kSuccess = "Sucess";
  static constexpr const char* kInvalid = "无效";

  void OnClickTurn();
  void OnClickAddEvent();
  void OnClickRemoveEvent();
  void OnClickAddHaoGanDu();

 protected:
  void OnInit() override;

 private:
  // The whole field as a decimal integer; empty or anything else gives nothing.
  std::optional<int> Typed(const char* field);
  void AddToRole(void (*change)(RoleInfo&));
  void Toast(const std::string& text);
};

}  // namespace Veltric
