#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/ui/PanelConf.h"
#include "engine/tasks/Coroutine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "turnloop/ending/GraduationReport.h"
#include "turnloop/ending/PanelFinalCalData.h"

namespace Veltric {

// The graduation report: who graduated, the four years' bookworm points, the verdict and the
// timeline of special events revealed one line a second; its end button credits the total to
// the shared bookworm points once per role and opens the ending choice.
class PanelFinalCal : public engine::Panel {
 public:
  static constexpr std::string_view kLayout = PanelConf::PanelFinalCal;
  static constexpr double kRevealStep = 1.0;  // seconds of scaled time per timeline line

  int totalShuChong = 0;
  int courseShuChong = 0;

  void OnClickEnd();

 protected:
  void OnInit() override;

 private:
  engine::Text* TxtUniversity = nullptr;
  engine::Text* TxtName = nullptr;
  engine::Text* TxtZuanYe = nullptr;
  engine::Image* SprHead = nullptr;
  engine::Text* TxtBYDetail = nullptr;
  engine::Text* TxtScore = nullptr;
  engine::Text* TextDetail = nullptr;
  engine::ScrollRect* Scorll = nullptr;
  engine::Text* TxtShuChong = nullptr;
  std::vector<std::string> lines_;

  void InitUIMessage();
  void InitDetail();
  void RevealLine(const std::string& line);
  void ScrollToBottom();
  engine::Coroutine RevealRest();
};

}  // namespace Veltric
