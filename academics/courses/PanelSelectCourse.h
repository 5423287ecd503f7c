#pragma once

#include <array>
#include <string_view>

#include "academics/courses/CourseSlots.h"
#include "academics/courses/SelectCourseItem.h"
#include "core/state/EventsAcademics.h"
#include "core/ui/PanelConf.h"
#include "engine/ui/Panel.h"

namespace Veltric {

// Open data of the course selection; it carries nothing.
struct PanelSelectCourseData {};

// The course selection of a study year: 5 compulsory and 10 elective candidates, one
// compulsory course and two electives to confirm, then the commit (CourseCommit). Left only by
// the commit, except when the catalogue offers no candidates: then a close button shows.
class PanelSelectCourse : public engine::Panel {
 public:
  static constexpr std::string_view kLayout = PanelConf::PanelSelectCourse;
  static constexpr const char* kIntro = "选择最感兴趣的一门主修课和两门选修课吧。";
  static constexpr const char* kVideoOffer = "<color=#333333>观看一段视频</color><color=#ff3f3f>重新选择课程</color>";
  static constexpr const char* kVideoReason = "重新选择课程";
  static constexpr const char* kNotComplete = "尚未完成选课";
  static constexpr const char* kMissingPrerequisite = "前置课程条件未满足";
  static constexpr const char* kAlreadyChosen = "这门课程已经选过了，请选择其他课程";
  static constexpr const char* kNoCandidates = "本学年暂无可选课程";

  const CourseSlots& slots() const { return slots_; }
  // The reward of the redraw video; does nothing once the panel has closed.
  void OnRedrawReward();

 protected:
  void OnInit() override;
  void OnClose() override;

 private:
  CourseSlots slots_;
  int ruleStepIndex = 1;
  std::array<SelectCourseItem*, 5> biXiuItem{};
  std::array<SelectCourseItem*, 10> xuanXiuItem{};

  engine::Text* TxtTeach = nullptr;
  engine::Image* BiXiuSure = nullptr;
  engine::Image* XuanXiuSure1 = nullptr;
  engine::Image* XuanXiuSure2 = nullptr;
  engine::GameObject* GoRule = nullptr;
  engine::GameObject* GoStepOne = nullptr;
  engine::GameObject* GoStepTwo = nullptr;
  engine::GameObject* GoStepThree = nullptr;
  engine::Button* BtnClose = nullptr;
  engine::Image* SprCIcon = nullptr;
  engine::Text* TxtCName = nullptr;
  engine::Text* TxtNanDu = nullptr;
  engine::Text* TxtZs = nullptr;
  engine::Text* TxtBD = nullptr;
  engine::Text* TxtJQ = nullptr;
  engine::Text* TxtQG = nullptr;
  engine::Text* TxtLG = nullptr;
  engine::Text* TxtZsCur = nullptr;
  engine::Text* TxtBDCur = nullptr;
  engine::Text* TxtJQCur = nullptr;
  engine::Text* TxtQGCur = nullptr;
  engine::Text* TxtLGCur = nullptr;
  engine::Text* TxtXQ = nullptr;

  void BindWidgets();
  void DrawCandidates();
  void OnSelectCourse(const EventSelectCouser& e);
  void OnSureCourse(const EventSureCouser& e);
  void ShowDetail(const CourseElectiveData& course);
  void MarkRows(bool isBiXuan);
  void ShowSlot(engine::Image* icon, const CourseElectiveData* course);
  void OnClickDelBiXiu();
  void OnClickDelXuanXiu1();
  void OnClickDelXuanXiu2();
  void OnClickFresh();
  void OnClickSure();
  void OnClickRule();
  void ShowRuleStep();
  void OnClickClose();
};

}  // namespace Veltric
