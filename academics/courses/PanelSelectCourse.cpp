/*
 * Runs the course selection screen, from drawing candidates to handing three courses to
 * CourseCommit. Rows don't call the panel: they send select and confirm events on the bus, and the
 * panel answers by updating the detail card, the slots and the row marks. CourseSlots holds the
 * picks, and the slot icons and confirmed marks are redrawn from it after each accepted
 * confirmation. A redraw through the video offer empties the slots and starts again with new
 * candidates in the same rows.
 */
#include "academics/courses/PanelSelectCourse.h"

#include "academics/courses/CourseCandidates.h"
#include "academics/courses/CourseCommit.h"
#include "campus/daily/DayTaskManager.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/ConstValue.h"
#include "core/state/DayTaskType.h"
#include "core/state/EventsStory.h"
#include "core/state/GameTypeStaue.h"
#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/ui/PanelManager.h"
#include "engine/text/Numbers.h"
#include "startup/ads/PanelSmallVideo.h"

namespace Veltric {

namespace {

engine::Bus& Bus() { return engine::App::Current().bus(); }

void SetNumber(engine::Text* label, int value) { label->SetText(engine::text::FormatInt(value)); }

}  // namespace

void PanelSelectCourse::BindWidgets() {
  TxtTeach = Bind<engine::Text>("TxtTeach");
  BiXiuSure = Bind<engine::Image>("BiXiuSure");
  XuanXiuSure1 = Bind<engine::Image>("XuanXiuSure1");
  XuanXiuSure2 = Bind<engine::Image>("XuanXiuSure2");
  GoRule = BindObject("GoRule");
  GoStepOne = BindObject("GoStepOne");
  GoStepTwo = BindObject("GoStepTwo");
  GoStepThree = BindObject("GoStepThree");
  BtnClose = Bind<engine::Button>("BtnClose");
  SprCIcon = Bind<engine::Image>("SprCIcon");
  TxtCName = Bind<engine::Text>("TxtCName");
  TxtNanDu = Bind<engine::Text>("TxtNanDu");
  TxtZs = Bind<engine::Text>("TxtZs");
  TxtBD = Bind<engine::Text>("TxtBD");
  TxtJQ = Bind<engine::Text>("TxtJQ");
  TxtQG = Bind<engine::Text>("TxtQG");
  TxtLG = Bind<engine::Text>("TxtLG");
  TxtZsCur = Bind<engine::Text>("TxtZsCur");
  TxtBDCur = Bind<engine::Text>("TxtBDCur");
  TxtJQCur = Bind<engine::Text>("TxtJQCur");
  TxtQGCur = Bind<engine::Text>("TxtQGCur");
  TxtLGCur = Bind<engine::Text>("TxtLGCur");
  TxtXQ = Bind<engine::Text>("TxtXQ");

  // Expects layout children bixiu/BiXiu0 to BiXiu4 and xuanxiu/XuanXiu0 to XuanXiu9. Index and
  // bIsBiXiu must be set before a row's Init, which reads both to decide whether to send the
  // opening selection, and they go into each event the row sends.
  for (int i = 0; i < static_cast<int>(biXiuItem.size()); ++i) {
    biXiuItem[i] = Bind<SelectCourseItem>("bixiu/BiXiu" + std::to_string(i));
    biXiuItem[i]->Index = i;
    biXiuItem[i]->bIsBiXiu = true;
  }
  for (int i = 0; i < static_cast<int>(xuanXiuItem.size()); ++i) {
    xuanXiuItem[i] = Bind<SelectCourseItem>("xuanxiu/XuanXiu" + std::to_string(i));
    xuanXiuItem[i]->Index = i;
    xuanXiuItem[i]->bIsBiXiu = false;
  }
}

void PanelSelectCourse::OnInit() {
  BindWidgets();
  TxtTeach->SetText(kIntro);
  for (engine::Image* icon : {BiXiuSure, XuanXiuSure1, XuanXiuSure2}) icon->gameObject()->SetActive(false);
  GoRule->SetActive(false);
  BtnClose->gameObject()->SetActive(false);

  Bind<engine::Button>("BtnDelBiXiu")->onClick.AddListener([this] { OnClickDelBiXiu(); });
  Bind<engine::Button>("BtnDelXuanXiu1")->onClick.AddListener([this] { OnClickDelXuanXiu1(); });
  Bind<engine::Button>("BtnDelXuanXiu2")->onClick.AddListener([this] { OnClickDelXuanXiu2(); });
  Bind<engine::Button>("BtnFresh")->onClick.AddListener([this] { OnClickFresh(); });
  Bind<engine::Button>("BtnSureC")->onClick.AddListener([this] { OnClickSure(); });
  Bind<engine::Button>("BtnRule")->onClick.AddListener([this] { OnClickRule(); });
  // The rule overlay is itself a button, so each tap on it moves to the next step.
  Bind<engine::Button>("GoRule")->onClick.AddListener([this] { ShowRuleStep(); });
  BtnClose->onClick.AddListener([this] { OnClickClose(); });

  Bus().Register<EventSelectCouser>(this, &PanelSelectCourse::OnSelectCourse);
  Bus().Register<EventSureCouser>(this, &PanelSelectCourse::OnSureCourse);
  // Must come after the Register calls: the first compulsory row sends a select event while it is
  // being filled, and OnSelectCourse has to receive it for the card to show that course.
  DrawCandidates();
}

// Removes the same two handlers that OnInit registered, so the bus doesn't call a closed panel.
void PanelSelectCourse::OnClose() {
  Bus().Unregister<EventSelectCouser>(this, &PanelSelectCourse::OnSelectCourse);
  Bus().Unregister<EventSureCouser>(this, &PanelSelectCourse::OnSureCourse);
}

void PanelSelectCourse::DrawCandidates() {
  const RoleInfo role = ToolsUtil::LoadRole();
  const CourseCandidateLists drawn = CourseCandidates::Draw(role, GameManager::Instance().courseElectiveData);
  // Rows without a candidate are hidden; the player still needs one compulsory and two electives.
  if (drawn.compulsory.empty() || drawn.elective.size() < 2) {
    engine::Log::Error("course selection: the catalogue offers ", drawn.compulsory.size(), " compulsory and ",
                       drawn.elective.size(), " elective courses at turn ", role.CurrentTurn, " for college ",
                       role.XueYuanId);
    ToolsUtil::ShowLowTip(kNoCandidates, 2);
    BtnClose->gameObject()->SetActive(true);
  }
  // With 7 electives drawn, rows 0 to 6 are filled and 7 to 9 are hidden. The loop bound is the
  // number of rows, which equals the most that Draw returns for each list.
  for (size_t i = 0; i < xuanXiuItem.size(); ++i) {
    xuanXiuItem[i]->gameObject()->SetActive(i < drawn.elective.size());
    if (i < drawn.elective.size()) xuanXiuItem[i]->Init(*drawn.elective[i]);
  }
  for (size_t i = 0; i < biXiuItem.size(); ++i) {
    biXiuItem[i]->gameObject()->SetActive(i < drawn.compulsory.size());
    if (i < drawn.compulsory.size()) biXiuItem[i]->Init(*drawn.compulsory[i]);
  }
}

void PanelSelectCourse::OnSelectCourse(const EventSelectCouser& e) {
  // Both lists are cleared first, so at most one row is highlighted across the two. Index alone is
  // ambiguous, since row 0 exists in each list; isBiXuan tells them apart.
  for (SelectCourseItem* row : biXiuItem) row->SetSelect(false);
  for (SelectCourseItem* row : xuanXiuItem) row->SetSelect(false);
  if (e.isBiXuan && e.index >= 0 && e.index < static_cast<int>(biXiuItem.size())) biXiuItem[e.index]->SetSelect(true);
  if (!e.isBiXuan && e.index >= 0 && e.index < static_cast<int>(xuanXiuItem.size()))
    xuanXiuItem[e.index]->SetSelect(true);
  if (e.courseData) ShowDetail(*e.courseData);
}

// Puts what the course lists for each of the five abilities next to the role's present value, read
// afresh from the saved role.
void PanelSelectCourse::ShowDetail(const CourseElectiveData& course) {
  ToolsUtil::SetSprite(SprCIcon, ConstValue::ClassIcon, course.CourseImage);
  TxtCName->SetText(course.CourseName + (course.starCourse == 1 ? "*" : ""));
  // Levels 2, 1 and 0 are the ones YearLevel can return; another level would leave the previous
  // text standing.
  if (course.CourseLevel == 2) TxtNanDu->SetText("难");
  if (course.CourseLevel == 1) TxtNanDu->SetText("中");
  if (course.CourseLevel == 0) TxtNanDu->SetText("易");
  const RoleInfo role = ToolsUtil::LoadRole();
  SetNumber(TxtZs, course.r_kno);
  SetNumber(TxtBD, course.r_exp);
  SetNumber(TxtJQ, course.r_mem);
  SetNumber(TxtQG, course.R_emo);
  SetNumber(TxtLG, course.r_log);
  SetNumber(TxtZsCur, role.KnowLedge);
  SetNumber(TxtBDCur, role.Expression);
  SetNumber(TxtJQCur, role.Memorization);
  SetNumber(TxtQGCur, role.Emotion);
  SetNumber(TxtLGCur, role.Logic);
  std::string previous;
  // Uses the same test for "no prerequisites" as CourseCandidates::PrerequisitesHeld. An id that
  // can't be resolved is only skipped in this text, whereas on confirming it makes
  // PrerequisitesHeld refuse the course.
  if (!course.PreviousCourse.empty() && !course.PreviousCourse.front().empty()) {
    for (const std::string& element : course.PreviousCourse) {
      std::optional<int> id = engine::text::ParseInt(element);
      const CourseElectiveData* row = id ? ToolsUtil::GetCourseDataById(*id) : nullptr;
      if (!row) {
        engine::Log::Error("course ", course.ID, ": prerequisite '", element, "' is no course of the catalogue");
        continue;
      }
      previous += row->CourseName + "  ";
    }
  }
  TxtXQ->SetText(previous);
}

// A null course means an empty slot: the icon keeps its old sprite but is hidden.
void PanelSelectCourse::ShowSlot(engine::Image* icon, const CourseElectiveData* course) {
  if (course) ToolsUtil::SetSprite(icon, ConstValue::ClassIcon, course->CourseImage);
  icon->gameObject()->SetActive(course != nullptr);
}

// Clears the whole list before marking, because a confirmation can replace an earlier one. If
// electives sit in rows 3 and 6 and row 8 is confirmed, slot 2 moves to row 8, so row 6 must lose
// its mark while row 3 keeps it.
void PanelSelectCourse::MarkRows(bool isBiXuan) {
  if (isBiXuan) {
    for (SelectCourseItem* row : biXiuItem) row->SetDone(false);
    for (SelectCourseItem* row : biXiuItem)
      if (slots_.IsMarked(true, row->Index)) row->SetDone(true);
    return;
  }
  for (SelectCourseItem* row : xuanXiuItem) row->SetDone(false);
  for (SelectCourseItem* row : xuanXiuItem)
    if (slots_.IsMarked(false, row->Index)) row->SetDone(true);
}

void PanelSelectCourse::OnSureCourse(const EventSureCouser& e) {
  if (!e.courseData) return;
  const RoleInfo role = ToolsUtil::LoadRole();
  // Confirm leaves the slots untouched when it refuses, so those cases only show a tip and need no
  // redraw.
  switch (slots_.Confirm(e.index, e.isBiXuan, *e.courseData, role)) {
    case CourseSlots::Confirmed::MissingPrerequisite:
      ToolsUtil::ShowLowTip(kMissingPrerequisite, 2);
      return;
    case CourseSlots::Confirmed::AlreadyChosen:
      ToolsUtil::ShowLowTip(kAlreadyChosen, 2);
      return;
    case CourseSlots::Confirmed::Placed:
      break;
  }
  ShowSlot(BiXiuSure, slots_.bixiuData);
  ShowSlot(XuanXiuSure1, slots_.xuanXiu1Data);
  ShowSlot(XuanXiuSure2, slots_.xuanXiu2Data);
  // Only the list the event came from can have changed, since a confirmation never writes the
  // other kind of slot.
  MarkRows(e.isBiXuan);
}

void PanelSelectCourse::OnClickDelBiXiu() {
  ToolsUtil::PlayClickSound();
  // The data pointer shows whether the slot is filled; the index can't, as it survives
  // RemoveBiXiu.
  if (slots_.bixiuData && slots_.bixiuSedIndex >= 0 && slots_.bixiuSedIndex < static_cast<int>(biXiuItem.size()))
    biXiuItem[slots_.bixiuSedIndex]->SetDone(false);
  slots_.RemoveBiXiu();
  BiXiuSure->gameObject()->SetActive(false);
}

void PanelSelectCourse::OnClickDelXuanXiu1() {
  ToolsUtil::PlayClickSound();
  // The row has to be unmarked before RemoveXuanXiu1, which resets the index to -1 and so loses
  // the row. The same order holds for slot 2.
  if (slots_.xuanXiu1Data && slots_.xuanXiu1SedIndex >= 0) xuanXiuItem[slots_.xuanXiu1SedIndex]->SetDone(false);
  slots_.RemoveXuanXiu1();
  XuanXiuSure1->gameObject()->SetActive(false);
}

void PanelSelectCourse::OnClickDelXuanXiu2() {
  ToolsUtil::PlayClickSound();
  if (slots_.xuanXiu2Data && slots_.xuanXiu2SedIndex >= 0) xuanXiuItem[slots_.xuanXiu2SedIndex]->SetDone(false);
  slots_.RemoveXuanXiu2();
  XuanXiuSure2->gameObject()->SetActive(false);
}

void PanelSelectCourse::OnClickFresh() {
  ToolsUtil::PlayClickSound();
  engine::Ref<PanelSelectCourse> self(this);
  // The callback may run long after this method has returned, so it captures a Ref and tests it
  // instead of relying on a bare pointer; OnRedrawReward then checks that the panel is still open.
  PanelSmallVideoData offer{kVideoOffer, [self] {
                              if (self) self->OnRedrawReward();
                            },
                            kVideoReason};
  if (auto opened = engine::App::Current().Service<engine::PanelManager>().Open<PanelSmallVideo>(offer, engine::PanelManager::kCommon);
      !opened)
    engine::Log::Error("course redraw offer: ", opened.error());
}

void PanelSelectCourse::OnRedrawReward() {
  if (!isOpen()) return;
  DayTaskManager::Instance().CheckTaskPro(DayTaskType::PlayVideo, 1);
  // Slot indexes refer to rows of the old draw, so they must be emptied before the rows receive
  // other courses.
  slots_.Clear();
  for (engine::Image* icon : {BiXiuSure, XuanXiuSure1, XuanXiuSure2}) icon->gameObject()->SetActive(false);
  for (SelectCourseItem* row : biXiuItem) {
    row->SetSelect(false);
    // Init doesn't reset the confirmed state, and a row still marked as confirmed would ignore
    // taps on its new course.
    row->SetDone(false);
  }
  for (SelectCourseItem* row : xuanXiuItem) {
    row->SetSelect(false);
    row->SetDone(false);
  }
  DrawCandidates();
}

void PanelSelectCourse::OnClickSure() {
  ToolsUtil::PlayClickSound();
  if (!slots_.Complete()) {
    ToolsUtil::ShowLowTip(kNotComplete, 2);
    return;
  }
  // The slots can be dereferenced only because Complete() has just found all three filled.
  CourseCommit::Commit(*slots_.bixiuData, *slots_.xuanXiu1Data, *slots_.xuanXiu2Data);
  Close();
  // Sent last, so listeners find the courses saved and the panel closed. Bus() is a free function,
  // so no member is read after Close().
  Bus().Send(EventEndSelectCouser{});
}

void PanelSelectCourse::OnClickRule() {
  ToolsUtil::PlayClickSound();
  // Restarts the steps at the first one, even if the overlay was left halfway before.
  ruleStepIndex = 1;
  ShowRuleStep();
  GoRule->SetActive(true);
}

// Shows the current step and then advances the index. From 1, three calls show steps one, two and
// three; the fourth finds 4, matches no step and hides the overlay.
void PanelSelectCourse::ShowRuleStep() {
  GoStepOne->SetActive(ruleStepIndex == 1);
  GoStepTwo->SetActive(ruleStepIndex == 2);
  GoStepThree->SetActive(ruleStepIndex == 3);
  if (ruleStepIndex > 3) GoRule->SetActive(false);
  ++ruleStepIndex;
}

void PanelSelectCourse::OnClickClose() {
  // Only offered when the catalogue has nothing to choose: nothing is committed, and the turn
  // goes on as after any other activity.
  ToolsUtil::PlayClickSound();
  RoleInfo role = ToolsUtil::LoadRole();
  // Applies the same phase rule as CourseCommit::Commit, but records no courses, timetables or
  // story event.
  if (role.GameTypeStaues != static_cast<int>(GameTypeStaue::DormIng)) {
    role.GameTypeStaues = static_cast<int>(GameTypeStaue::DormBefore);
    ToolsUtil::SaveRole(role);
  }
  Close();
  Bus().Send(EventCheck{});
}

}  // namespace Veltric
