#pragma once

#include <string_view>

#include "core/ui/PanelConf.h"
#include "engine/ui/Panel.h"

namespace Veltric {

// The city map of a term turn's free time: twelve places in town and the way back to school.
// Each opening of the turn tints the map a little later in the day; the fourth sends the
// player back to school at once.
class PanelBigMap : public engine::Panel {
 public:
  static constexpr std::string_view kLayout = PanelConf::PanelBigMap;
  static constexpr int kBackToSchoolEvent = 14020;
  static constexpr const char* kBackQuestion = "是否回到学校？";

 protected:
  void OnInit() override;
  void OnUIMessage(int id) override;

 private:
  void OnClickBuild(int pointId);
  void OnClickBack();
  void AskBackToSchool();
  void SetBgChange(int opening);
  void InitWeather();
};

}  // namespace Veltric
