#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "academics/lessons/PanelClassData.h"
#include "academics/lessons/PlayerClassSelect.h"
#include "core/ui/PanelConf.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Selectable.h"

namespace Veltric {

// The lesson screen: a classmate for the class-stage story, one option per behaviour row with
// its success rate, the roll, 4 s of the outcome layer, the alert, then the parked result and
// the hand-over to the class-stage events. Option 3 opens the skip confirmation instead.
class PanelClass : public engine::Panel {
 public:
  static constexpr std::string_view kLayout = PanelConf::PanelClass;
  static constexpr double kOutcomeSeconds = 4.0;
  static constexpr const char* kSuccessText = "成功学到了知识！";
  static constexpr const char* kFailureText = "完全没听进去嘛……";

  const PanelClassData& data() const { return data_; }
  float rateSucess = 0.0f;
  const ClassBehaviourData* behaviorDataSelect = nullptr;
  bool isStudySucess = false;

  // Parks the result, closes and hands over to the class-stage events.
  void ClassEnd(bool isSucess, const ClassBehaviourData& classData);

 protected:
  void OnInit() override;
  void OnClose() override;

 private:
  PanelClassData data_;
  std::array<PlayerClassSelect*, 4> options_{};
  engine::GameObject* GoSelect = nullptr;
  engine::GameObject* GoTeacher = nullptr;
  engine::GameObject* SpineSucessBG = nullptr;
  engine::GameObject* SpineFailedBG = nullptr;
  std::uint64_t step_ = 0;

  void DrawClassmate();
  void ShowOptions();
  void OnChoose(int id, const ClassBehaviourData& row, float rate);
  void OpenSkip();
  void StopStep();
  void LessonEnd();
};

}  // namespace Veltric
