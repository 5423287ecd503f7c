/*
 * Fills one timetable cell from a course entry and switches its child markers by name. Init makes
 * the cell visible itself, so the panel can hide all cells first and call it only for those in
 * use.
 */
#include "academics/timetable/GoItemKeChengBiao.h"

#include "core/rules/ToolsUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace Veltric {

void GoItemKeChengBiao::Show(const char* name, bool show) {
  if (engine::GameObject* o = gameObject()->Find(name)) o->SetActive(show);
}

void GoItemKeChengBiao::Init(const CoursePro& entry, int position, int lessonCounter) {
  courseId = entry.CourseId;
  // A course id without a row leaves the name empty, but the cell is still shown.
  const CourseElectiveData* course = ToolsUtil::GetCourseDataById(courseId);
  if (engine::GameObject* o = gameObject()->Find("TxtClassName"))
    if (auto* label = o->GetComponent<engine::Text>()) label->SetText(course ? course->shortName : std::string());
  gameObject()->SetActive(true);
  Show("GoColor1", entry.CourseColor == 1);
  Show("GoColor2", entry.CourseColor == 2);
  Show("GoColor3", entry.CourseColor == 3);
  // With lessonCounter 4, positions 0 to 2 are done, position 3 is the next lesson, and later ones
  // carry neither mark.
  Show("GoDone", position < lessonCounter - 1);
  Show("GoClassing", position == lessonCounter - 1);
}

}  // namespace Veltric
