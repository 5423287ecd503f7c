#pragma once

#include "core/state/RoleInfo.h"
#include "core/tables/StudyRecords.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace Veltric {

// One behaviour option of the lesson screen; the widget itself is the option's button.
class PlayerClassSelect : public engine::Component {
 public:
  int id = 0;
  float sucessRate = 0.0f;

  // Shows the option for this course and the role as it is now, and keeps its success rate.
  void Init(const ClassBehaviourData& option, const CourseElectiveData& course, const RoleInfo& role);

 private:
  engine::Text* Label(const char* name);
};

}  // namespace Veltric
