/*
 * Turns the three scores handed over at opening into course progress, then moves the game on when
 * the player confirms. The progress is written to the saved role during initialisation, before any
 * click, so the Done button only handles the turn's event, the phase and closing. Both steps load
 * their own copy of the role and save it back.
 */
#include "academics/selfstudy/PanelSelftOver.h"

#include <algorithm>
#include <cmath>

#include "academics/lessons/LessonRules.h"
#include "core/rules/Saturating.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/ConstValue.h"
#include "core/state/EventsStory.h"
#include "core/state/GameTypeStaue.h"
#include "core/state/StatuesType.h"
#include "core/state/UIEventID.h"
#include "engine/app/App.h"
#include "engine/text/Numbers.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Veltric {

// Rounds up once, after both factors: 7 points while inspired give 9.1, a talent value of 20 makes
// that 10.92, and the result is 11.
int PanelSelftOver::Gain(float score, bool lingGuang, const RoleInfo& role) {
  float s = score;
  if (lingGuang) s = s * kLingGuangFactor;
  if (LessonRules::HasTalent(role, kTalent)) {
    const float factor = 1.0f + LessonRules::TalentValue(role, kTalent) / 100.0f;
    s = s * factor;
  }
  return ClampToInt(std::ceil(static_cast<double>(s)));
}

// Event ids follow the order of the table, so turn 29 at index 2 gives 12039.
int PanelSelftOver::DoneEventOfTurn(int turn) {
  static constexpr int kTurns[] = {5, 16, 29, 40, 53, 64};
  for (int i = 0; i < 6; ++i)
    if (kTurns[i] == turn) return 12037 + i;
  return 0;
}

void PanelSelftOver::OnInit() {
  // The pointer form of any_cast yields null on a missing or different type, which leaves all
  // scores at zero instead of throwing.
  const auto* given = std::any_cast<PanelSelftOverData>(&openData());
  data_ = given ? *given : PanelSelftOverData{};
  Bind<engine::Button>("BtnDone")->onClick.AddListener([this] { OnClickDone(); });
  Apply();
}

void PanelSelftOver::Apply() {
  const bool lingGuang = ToolsUtil::bContainerStue(StatuesType::LingGuang);
  RoleInfo role = ToolsUtil::LoadRole();
  const float scores[] = {data_.score1, data_.score2, data_.score3};
  const size_t courses = std::min<size_t>(role.CurrentCourse.size(), 3);
  for (size_t i = 0; i < courses; ++i) {
    CoursePro& course = role.CurrentCourse[i];
    const std::string n = std::to_string(i + 1);
    const int gain = Gain(scores[i], lingGuang, role);
    Bind<engine::Text>("TxtStart" + n)->SetText(engine::text::FormatInt(course.CourseProgress));
    Bind<engine::Text>("TxtAdd" + n)->SetText("+" + engine::text::FormatInt(gain));
    // The cap applies to the total, not to the gain shown: 990 with a gain of 25 displays +25 but
    // ends at 1000.
    course.CourseProgress = std::min(SaturatingAdd(course.CourseProgress, gain), kCap);
    Bind<engine::Text>("TxtEnd" + n)->SetText(engine::text::FormatInt(course.CourseProgress));
    if (const CourseElectiveData* row = ToolsUtil::GetCourseDataById(course.CourseId)) {
      Bind<engine::Text>("TxtName" + n)->SetText(row->shortName);
      ToolsUtil::SetSprite(Bind<engine::Image>("Icon" + n), ConstValue::ClassIcon, row->CourseImage);
    }
  }
  ToolsUtil::SaveRole(role);
}

void PanelSelftOver::OnClickDone() {
  // Ignores a further click once the panel is closed.
  if (!isOpen()) return;
  ToolsUtil::PlayClickSound();
  auto& app = engine::App::Current();
  app.Service<engine::PanelManager>().SendUIMessage(UIEventID::CloseFinalTest);
  RoleInfo role = ToolsUtil::LoadRole();
  if (const int done = DoneEventOfTurn(role.CurrentTurn)) ToolsUtil::SaveEventId(done);
  // A role already in DormIng keeps its phase. Otherwise the new phase is saved before EventCheck
  // goes out, so a listener loading the role sees it.
  if (role.GameTypeStaues != GamePhase::DormIng) {
    role.GameTypeStaues = GamePhase::DormBefore;
    ToolsUtil::SaveRole(role);
  }
  Close();
  app.bus().Send(EventCheck{});
}

}  // namespace Veltric
