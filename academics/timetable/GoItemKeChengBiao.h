#pragma once

#include "academics/lessons/CoursePro.h"
#include "engine/scene/Component.h"

namespace Veltric {

// One lesson cell of the timetable view: the course's short name, its colour mark, and whether
// the lesson is held or next.
class GoItemKeChengBiao : public engine::Component {
 public:
  int courseId = 0;

  // Entry at 0-based position of the term timetable, with the 1-based counter of the next lesson.
  void Init(const CoursePro& entry, int position, int lessonCounter);

 private:
  void Show(const char* name, bool show);
};

}  // namespace Veltric
