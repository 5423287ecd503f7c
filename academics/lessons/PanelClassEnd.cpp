/*
 * Turns a finished lesson's parked result into saved gains and shows the player the sums.
 * OpenParked hands the panel its own copy, OnInit clears the parked original, and Apply fills the
 * rows, writes the role back and tells the other panels. The saved lesson counter moves later, on
 * Done, so gains and counter are stored at two different moments. Each is saved before the message
 * or event that follows it.
 */
#include "academics/lessons/PanelClassEnd.h"

#include <algorithm>

#include "academics/lessons/LessonRules.h"
#include "core/rules/Saturating.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/EventsStory.h"
#include "core/state/FileSaveConstKey.h"
#include "core/state/UIEventID.h"
#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/text/Numbers.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Veltric {

namespace {

constexpr int kCap = 1000;

// Caps the sum at 1000: 990 with a gain of 25 gives 1000, not 1015. There is no lower bound here.
int Capped(int value, int gain) { return std::min(SaturatingAdd(value, gain), kCap); }
std::string Plus(int gain) { return "+" + engine::text::FormatInt(gain); }

}  // namespace

bool PanelClassEnd::OpenParked() {
  const std::optional<PanelClassEndData>& parked = GameManager::Instance().classEndData;
  if (!parked || !parked->classData || !parked->electiveData) return false;
  // A copy is taken because OnInit resets classEndData, which the reference above still points to.
  const PanelClassEndData copy = *parked;
  auto opened = engine::App::Current().Service<engine::PanelManager>().Open<PanelClassEnd>(copy, engine::PanelManager::kCommon);
  if (!opened) engine::Log::Error("lesson result: ", opened.error());
  return static_cast<bool>(opened);
}

void PanelClassEnd::OnInit() {
  const auto* given = std::any_cast<PanelClassEndData>(&openData());
  data_ = given ? *given : PanelClassEndData{};
  // Bound before the check below, so Done still works on a panel opened without a lesson.
  Bind<engine::Button>("BtnDone")->onClick.AddListener([this] { OnClickDone(); });
  GameManager::Instance().classEndData.reset();
  if (!data_.classData || !data_.electiveData) {
    engine::Log::Error("lesson result: opened without a lesson");
    return;
  }
  Apply();
}

void PanelClassEnd::Apply() {
  RoleInfo role = ToolsUtil::LoadRole();
  const LessonGains gains = LessonRules::Gains(data_, role);

  // Rows 1 to 5: knowledge, expression, memorization, logic, emotion.
  int* attributes[] = {&role.KnowLedge, &role.Expression, &role.Memorization, &role.Logic, &role.Emotion};
  for (int row = 0; row < 5; ++row) {
    const std::string n = std::to_string(row + 1);
    const int gain = LessonRules::Whole(gains.attributes[row]);
    Bind<engine::Text>("TxtAtt" + n + "CurVal")->SetText(engine::text::FormatInt(*attributes[row]));
    Bind<engine::Text>("TxtAtt" + n + "Add")->SetText(Plus(gain));
    Bind<engine::Text>("TxtAtt" + n + "EndVal")->SetText(engine::text::FormatInt(SaturatingAdd(*attributes[row], gain)));
  }

  // The played course is matched by ID; failing that the first current course takes the progress.
  // With no courses at all the row counts from 0 and no progress is stored.
  CoursePro* entry = nullptr;
  for (CoursePro& course : role.CurrentCourse)
    if (course.CourseId == data_.electiveData->ID) {
      entry = &course;
      break;
    }
  if (!entry && !role.CurrentCourse.empty()) entry = &role.CurrentCourse[0];
  const int courseGain = LessonRules::Whole(gains.course);
  const int before = entry ? entry->CourseProgress : 0;
  const int progress = Capped(before, courseGain);
  Bind<engine::Text>("TxtClassCurVal")->SetText(engine::text::FormatInt(before));
  Bind<engine::Text>("TxtClassAdd")->SetText(Plus(courseGain));
  Bind<engine::Text>("TxtClassEndVal")->SetText(engine::text::FormatInt(progress));
  Bind<engine::Text>("TxtClassName")->SetText(data_.electiveData->CourseName);

  // The attributes change only after the rows above have read the old values through the same
  // pointers.
  for (int row = 0; row < 5; ++row) *attributes[row] = Capped(*attributes[row], LessonRules::Whole(gains.attributes[row]));
  if (entry) entry->CourseProgress = progress;
  ToolsUtil::SaveRole(role);
  auto& panels = engine::App::Current().Service<engine::PanelManager>();
  panels.SendUIMessage(UIEventID::CurrentCourseClassAdd);
  panels.SendUIMessage(UIEventID::RoleInfoChange);
}

void PanelClassEnd::OnClickDone() {
  // A click that arrives after closing must not advance the lesson counter again.
  if (!isOpen()) return;
  ToolsUtil::PlayClickSound();
  GameManager& gm = GameManager::Instance();
  gm.classEndData.reset();
  gm.RandomNpcID = -1;
  // With no saved counter the lesson counts as 1, so the first Done stores 2.
  const int lesson = ToolsUtil::LoadDataOr<int>(FileSaveConstKey::save_keyCurrentLesson, 1);
  ToolsUtil::SaveData(FileSaveConstKey::save_keyCurrentLesson, SaturatingAdd(lesson, 1));
  Close();
  engine::App::Current().bus().Send(EventCheckClassStatue{});
}

}  // namespace Veltric
