/*
 * Drives one candidate row: it shows a course in three looks and reports taps as bus events
 * carrying its index, its kind and the course. The row decides nothing about the selection itself;
 * whoever handles the events calls SetSelect and SetDone back. Widgets are looked up on first use,
 * so these calls work before Awake has run.
 */
#include "academics/courses/SelectCourseItem.h"

#include "core/rules/ToolsUtil.h"
#include "core/state/ConstValue.h"
#include "core/state/EventsAcademics.h"
#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

namespace Veltric {

namespace {

// Returns null after logging when the child or its component is missing, so users of the result
// have to expect null.
template <class T>
T* Widget(engine::GameObject* root, const char* path) {
  engine::GameObject* o = root->Find(path);
  T* widget = o ? o->GetComponent<T>() : nullptr;
  if (!widget) engine::Log::Error("SelectCourseItem ", root->name(), ": no ", path);
  return widget;
}

}  // namespace

void SelectCourseItem::Wire() {
  // Awake, Init and both setters all come through here; without this guard the click listeners
  // would be added again and one tap would send several events.
  if (wired_) return;
  wired_ = true;
  engine::GameObject* root = gameObject();
  IconDefault = Widget<engine::Image>(root, "IconDefault");
  TxtDefault = Widget<engine::Text>(root, "TxtDefault");
  GoSelect = root->Find("GoSelect");
  Icon = Widget<engine::Image>(root, "GoSelect/Icon");
  TxtSelect = Widget<engine::Text>(root, "GoSelect/TxtSelect");
  BtnSure = Widget<engine::Button>(root, "GoSelect/BtnSure");
  GoDone = root->Find("GoDone");
  IconDone = Widget<engine::Image>(root, "GoDone/IconDone");
  TxtDone = Widget<engine::Text>(root, "GoDone/TxtDone");
  if (GoSelect) GoSelect->SetActive(false);
  if (GoDone) GoDone->SetActive(false);
  // The row's own button is optional and its absence isn't logged.
  if (auto* own = root->GetComponent<engine::Button>()) own->onClick.AddListener([this] { OnClickChoice(); });
  if (BtnSure) BtnSure->onClick.AddListener([this] { OnClickSure(); });
}

void SelectCourseItem::Init(const CourseElectiveData& course) {
  Wire();
  // Keeps a pointer, not a copy, so the course must stay alive as long as the row may send it.
  courseData = &course;
  const std::string name = course.shortName + (course.starCourse == 1 ? "*" : "");
  for (engine::Text* label : {TxtDefault, TxtSelect, TxtDone})
    if (label) label->SetText(name);
  for (engine::Image* image : {Icon, IconDefault, IconDone})
    ToolsUtil::SetSprite(image, ConstValue::ClassIcon, course.CourseImage);
  // The first compulsory candidate opens highlighted, its details on the card.
  if (bIsBiXiu && Index == 0) engine::App::Current().bus().Send(EventSelectCouser{Index, bIsBiXiu, courseData});
}

void SelectCourseItem::OnClickChoice() {
  if (isSed || !courseData) return;
  ToolsUtil::PlayClickSound();
  engine::App::Current().bus().Send(EventSelectCouser{Index, bIsBiXiu, courseData});
}

void SelectCourseItem::OnClickSure() {
  if (!courseData) return;
  ToolsUtil::PlayClickSound();
  engine::App::Current().bus().Send(EventSureCouser{Index, bIsBiXiu, courseData});
}

void SelectCourseItem::SetSelect(bool show) {
  Wire();
  if (GoSelect) GoSelect->SetActive(show);
  // The setters call each other only when passed true, and then pass false, so the exchange ends
  // after one step.
  if (show) SetDone(false);
}

void SelectCourseItem::SetDone(bool show) {
  Wire();
  isSed = show;
  if (GoDone) GoDone->SetActive(show);
  if (show) SetSelect(false);
}

}  // namespace Veltric
