#pragma once

#include <string_view>

#include "academics/thesis/ThesisAlert.h"
#include "core/ui/PanelConf.h"

namespace Veltric {

struct PanelLunBiglAlertData : ThesisAlertData {};

// The large confirm dialog of the proposal, room for the thesis name.
class PanelLunBiglAlert : public ThesisAlert {
 public:
  static constexpr std::string_view kLayout = PanelConf::PanelLunBiglAlert;

 protected:
  void OnInit() override {
    const auto* given = std::any_cast<PanelLunBiglAlertData>(&openData());
    Show(given ? static_cast<const ThesisAlertData&>(*given) : ThesisAlertData{});
  }
};

}  // namespace Veltric
