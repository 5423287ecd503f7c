#pragma once

#include <string_view>

#include "academics/lessons/PanelClassEndData.h"
#include "core/ui/PanelConf.h"
#include "engine/ui/Panel.h"

namespace Veltric {

// The lesson result: the gains of the five attributes and of the course progress, applied and
// saved when it opens; Done moves the timetable on and hands back to the hub.
class PanelClassEnd : public engine::Panel {
 public:
  static constexpr std::string_view kLayout = PanelConf::PanelClassEnd;

  // Opens the result with a copy of GameManager.classEndData. False, opening nothing, when no
  // lesson is parked or the parked result names no lesson.
  static bool OpenParked();

 protected:
  void OnInit() override;

 private:
  PanelClassEndData data_;

  void Apply();
  void OnClickDone();
};

}  // namespace Veltric
