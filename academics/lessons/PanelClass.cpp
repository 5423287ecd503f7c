/*
 * Runs one lesson from the choice of an option to its result. Choosing an option saves its cost to
 * the role, rolls for success and shows the outcome layer; a timer then raises an alert, and
 * dismissing it parks the result and passes control to the story service. The timer id in step_ is
 * the one pending step, and closing the panel cancels it.
 */
#include "academics/lessons/PanelClass.h"

#include "academics/lessons/PanelClassEnd.h"
#include "academics/lessons/LessonRules.h"
#include "academics/lessons/PanelTaoKe.h"
#include "core/rules/Saturating.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/ConstValue.h"
#include "core/state/UIEventID.h"
#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/random/Random.h"
#include "engine/text/Format.h"
#include "engine/ui/PanelManager.h"
#include "turnloop/story/MonoGloalEventHandle.h"

namespace Veltric {

namespace {

engine::PanelManager& Panels() { return engine::App::Current().Service<engine::PanelManager>(); }

}  // namespace

void PanelClass::OnInit() {
  const auto* given = std::any_cast<PanelClassData>(&openData());
  // Without open data the panel gets a default record with no course; ShowOptions then logs an
  // error and offers no options.
  data_ = given ? *given : PanelClassData{};
  GoSelect = BindObject("GoSelect");
  GoTeacher = BindObject("GoTeacher");
  BindObject("GoPerson");
  Bind<engine::Text>("TxtTeacherWord");
  SpineSucessBG = BindObject("SpineSucessBG");
  SpineFailedBG = BindObject("SpineFailedBG");
  BindObject("SpineSucess");
  BindObject("SpineFailed");
  for (size_t i = 0; i < options_.size(); ++i)
    options_[i] = Bind<PlayerClassSelect>("GoSelect/BtnPlayerClass" + std::to_string(i + 1));

  SpineSucessBG->SetActive(false);
  SpineFailedBG->SetActive(false);
  // The board shows the course being taught.
  Bind<engine::Text>("TxtCourseName")->SetText(data_.courseName);
  if (data_.courseElect) ToolsUtil::SetSprite(Bind<engine::Image>("CourseIcon"), ConstValue::ClassIcon, data_.courseElect->CourseImage);
  DrawClassmate();
  ShowOptions();
  ToolsUtil::ShowLowTip(engine::text::Format("第{0}节课，课程名是<color=#ff3535>{1}</color>", data_.courseJie,
                                             data_.courseName),
                        1);
  GoSelect->SetActive(true);
  GoTeacher->SetActive(false);
}

void PanelClass::OnClose() { StopStep(); }

void PanelClass::DrawClassmate() {
  GameManager& gm = GameManager::Instance();
  // Picks an id from 26 to 39, as the upper bound is exclusive. An id without a table row leaves
  // the name empty.
  gm.RandomNpcID = engine::Random::Range(26, 40);
  const NpcData* npc = ToolsUtil::GetNpcDataById(gm.RandomNpcID);
  gm.RandomNpcName = npc ? npc->name : std::string();
}

void PanelClass::ShowOptions() {
  // Hiding all widgets first keeps the spare ones out of sight when there are fewer behaviour rows
  // than widgets.
  for (PlayerClassSelect* option : options_) option->gameObject()->SetActive(false);
  if (!data_.courseElect) {
    engine::Log::Error("lesson: opened without a course");
    return;
  }
  const std::vector<ClassBehaviourData>& rows = GameManager::Instance().classBehaviorLits;
  if (rows.size() > options_.size())
    engine::Log::Error("lesson: ", rows.size(), " behaviour rows, ", options_.size(), " option widgets; the rest is not shown");
  const RoleInfo role = ToolsUtil::LoadRole();
  for (size_t i = 0; i < rows.size() && i < options_.size(); ++i) {
    PlayerClassSelect* option = options_[i];
    option->Init(rows[i], *data_.courseElect, role);
    // The listener keeps a pointer into GameManager's list, so that list must not be refilled or
    // resized while the lesson is running. The rate is captured as well, so the roll uses the
    // number worked out for the option on screen.
    const ClassBehaviourData* row = &rows[i];
    const float rate = option->sucessRate;
    auto* button = option->gameObject()->GetComponent<engine::Button>();
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this, row, rate] { OnChoose(row->ID, *row, rate); });
    option->gameObject()->SetActive(true);
  }
}

void PanelClass::OnChoose(int id, const ClassBehaviourData& row, float rate) {
  ToolsUtil::PlayClickSound();
  if (id == LessonRules::kSkipOption) {
    OpenSkip();
    return;
  }
  rateSucess = rate;
  behaviorDataSelect = &row;
  RoleInfo role = ToolsUtil::LoadRole();
  GoSelect->SetActive(false);
  // The cost is paid before the roll, whether the lesson succeeds or not. Percent holds each value
  // within 0 to 100: a pressure of 95 with a change of 10 ends at 100.
  role.Pressure = LessonRules::Percent(role.Pressure, row.pressureChange);
  role.Fatigue = LessonRules::Percent(role.Fatigue, row.fatigueChange);
  role.Motivation = LessonRules::Percent(role.Motivation, row.motivationChange);
  ToolsUtil::SaveRole(role);
  Panels().SendUIMessage(UIEventID::RoleInfoChange);

  StopStep();
  // At a rate of 0.75 a draw of 0.6 succeeds and one of 0.8 fails.
  isStudySucess = engine::Random::Value() <= rateSucess;
  SpineSucessBG->SetActive(isStudySucess);
  SpineFailedBG->SetActive(!isStudySucess);
  step_ = engine::App::Current().timers().Delay(
      kOutcomeSeconds,
      [this] {
        // Cleared first because this timer has already fired; StopStep must not cancel its old id
        // later.
        step_ = 0;
        LessonEnd();
        SpineSucessBG->SetActive(false);
        SpineFailedBG->SetActive(false);
      },
      this);
}

void PanelClass::OpenSkip() {
  // The skip rows run in reverse to the lessons: lesson 1 reads row 2, lesson 2 row 1 and lesson 3
  // row 0.
  const SkipClassData* skip = ToolsUtil::GetSkipClassDataById(3 - data_.courseJie);
  PanelTaoKeData data{"真的要" + (skip ? skip->type : std::string()) + "?", data_.courseJie};
  if (auto opened = Panels().Open<PanelTaoKe>(data, engine::PanelManager::kCommon); !opened)
    engine::Log::Error("skip confirmation: ", opened.error());
}

void PanelClass::StopStep() {
  if (step_ == 0) return;
  engine::App::Current().timers().Cancel(step_);
  step_ = 0;
}

void PanelClass::LessonEnd() {
  GoTeacher->SetActive(false);
  GoSelect->SetActive(false);
  // The alert can outlive the panel, so its callback holds a reference it can test and its own
  // copies of the outcome and the row. If the panel has closed meanwhile, no result is parked.
  engine::Ref<PanelClass> self(this);
  const bool success = isStudySucess;
  const ClassBehaviourData* row = behaviorDataSelect;
  ToolsUtil::Alert(success ? kSuccessText : kFailureText, [self, success, row] {
    if (self && self->isOpen() && row) self->ClassEnd(success, *row);
  });
}

void PanelClass::ClassEnd(bool isSucess, const ClassBehaviourData& classData) {
  const RoleInfo role = ToolsUtil::LoadRole();
  // The result is parked before anything else because both ways out lead to the result screen,
  // which is opened from this record. It also has to happen while data_ is still in use, before
  // Close. After Close the method works with locals alone.
  GameManager::Instance().classEndData = PanelClassEndData{isSucess, &classData, data_.courseElect, data_.courseJie};
  Close();
  if (MonoGloalEventHandle* story = MonoGloalEventHandle::Instance()) {
    story->OnCheckEventData(1, role.CurrentTurn, 0, true);
    return;
  }
  // Without the story service (a bare test App) no class-stage event can play.
  engine::Log::Warn("lesson: no story service; the result opens at once");
  PanelClassEnd::OpenParked();
}

}  // namespace Veltric
