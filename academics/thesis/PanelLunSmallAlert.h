#pragma once

#include <string_view>

#include "academics/thesis/ThesisAlert.h"
#include "core/ui/PanelConf.h"

namespace Veltric {

struct PanelLunSmallAlertData : ThesisAlertData {};

// The small confirm dialog of the library and the study room.
class PanelLunSmallAlert : public ThesisAlert {
 public:
  static constexpr std::string_view kLayout = PanelConf::PanelLunSmallAlert;

 protected:
  void OnInit() override {
    const auto* given = std::any_cast<PanelLunSmallAlertData>(&openData());
    Show(given ? static_cast<const ThesisAlertData&>(*given) : ThesisAlertData{});
  }
};

}  // namespace Veltric
