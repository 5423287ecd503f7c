#pragma once

#include "core/tables/StudyRecords.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Veltric {

// One candidate row of the course selection: plain, highlighted (with its confirm button) or
// confirmed. The two marks exclude each other; a confirmed row ignores taps.
class SelectCourseItem : public engine::Component {
 public:
  int Index = 0;
  bool bIsBiXiu = false;
  const CourseElectiveData* courseData = nullptr;
  bool isSed = false;

  void Init(const CourseElectiveData& course);
  void SetSelect(bool show);
  void SetDone(bool show);
  void OnClickChoice();
  void OnClickSure();

 protected:
  void Awake() override { Wire(); }

 private:
  bool wired_ = false;
  engine::Image* IconDefault = nullptr;
  engine::Text* TxtDefault = nullptr;
  engine::GameObject* GoSelect = nullptr;
  engine::Image* Icon = nullptr;
  engine::Text* TxtSelect = nullptr;
  engine::Button* BtnSure = nullptr;
  engine::GameObject* GoDone = nullptr;
  engine::Image* IconDone = nullptr;
  engine::Text* TxtDone = nullptr;

  void Wire();
};

}  // namespace Veltric
