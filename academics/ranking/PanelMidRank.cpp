/*
 * Works out the mid-term ranking from the saved role, shows it and moves the story on when the
 * player confirms. OnInit draws the scores, compares the overall one with the last saved value and
 * stores the new one at once, so opening the panel again draws again and compares with this
 * result. ShowBars then sets random classmates beside the player's own progress. OnClickSure
 * records the turn's event, sets the stage and sends EventCheck once the role is saved.
 */
#include "academics/ranking/PanelMidRank.h"

#include <cstdlib>

#include "academics/ranking/MidRankScore.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/ConstValue.h"
#include "core/state/EventsStory.h"
#include "core/state/FileSaveConstKey.h"
#include "core/state/GameTypeStaue.h"
#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/random/Random.h"
#include "engine/text/Numbers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Veltric {

// 0 stands for a turn without an event; OnClickSure then saves none.
int PanelMidRank::DoneEventOfTurn(int turn) {
  switch (turn) {
    case 9: return 12003;
    case 33: return 12004;
    case 57: return 12035;
    default: return 0;
  }
}

void PanelMidRank::OnInit() {
  Bind<engine::Button>("BtnSure")->onClick.AddListener([this] { OnClickSure(); });
  const RoleInfo role = ToolsUtil::LoadRole();
  ToolsUtil::SetSprite(Bind<engine::Image>("SprHead"), ConstValue::HeadIcon, "c_0");
  const SettingData* setting = ToolsUtil::GetSettingDataById(kScoreSetting);
  // With no setting row K is 0, so the three course scores come out as 0 and read 60/60.
  const float K = setting ? setting->values : 0.0f;
  if (role.CurrentCourse.size() < 3) engine::Log::Error("mid-term ranking: the role has no three current courses");

  const char* rankLabels[] = {"TxtCour1Pro", "TxtCour2Pro", "TxtCourPro"};
  int scores[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    // A missing course counts as progress 0, which with a positive K gives a negative score and so
    // the last place.
    const int progress = i < static_cast<int>(role.CurrentCourse.size()) ? role.CurrentCourse[i].CourseProgress : 0;
    scores[i] = MidRankScore::CourseScore(engine::Random::Range(80, 120), progress, K);
    Bind<engine::Text>(rankLabels[i])->SetText(MidRankScore::CourseRankText(scores[i]));
  }
  const int overall = MidRankScore::Overall(scores[0], scores[1], scores[2]);
  const int M = MidRankScore::Limited(overall);
  Bind<engine::Text>("TxtZongHe")->SetText(MidRankScore::OverallText(overall));

  // Must be read before the save below replaces it. A negative saved value counts as 0.
  int P = ToolsUtil::LoadDataOr<int>(FileSaveConstKey::save_KeyRoleMidRank, 0);
  if (P < 0) P = 0;
  ToolsUtil::SaveData(FileSaveConstKey::save_KeyRoleMidRank, M);
  // P and M are scores, not places, so higher is better: going from 20 to 35 shows 15 and Rankup.
  Bind<engine::Text>("TxtRank")->SetText(engine::text::FormatInt(std::abs(P - M)));
  BindObject("Rankdown")->SetActive(P > M);
  BindObject("RanknoChange")->SetActive(P == M);
  BindObject("Rankup")->SetActive(P < M);

  for (int i = 0; i < 3; ++i) {
    const CourseElectiveData* course =
        i < static_cast<int>(role.CurrentCourse.size()) ? ToolsUtil::GetCourseDataById(role.CurrentCourse[i].CourseId) : nullptr;
    Bind<engine::Text>("TxtCour" + std::to_string(i + 1) + "Name")->SetText(course ? course->CourseName : std::string());
    ToolsUtil::SetSprite(Bind<engine::Image>("Course" + std::to_string(i + 1)), ConstValue::ClassIcon,
                         course ? course->CourseImage : std::string());
  }
  ShowBars();
}

void PanelMidRank::ShowBars() {
  const RoleInfo role = ToolsUtil::LoadRole();
  const char* heads[] = {"c_0", "c_7", "c_6", "c_3"};
  engine::GameObject* content = BindObject("content");
  for (int g = 0; g < 3; ++g) {
    const int progress = g < static_cast<int>(role.CurrentCourse.size()) ? role.CurrentCourse[g].CourseProgress : 0;
    const int fills[] = {progress, engine::Random::Range(200, 400), engine::Random::Range(400, 600),
                         engine::Random::Range(400, 600)};
    // Bars are numbered through the groups as 4 * g + b, so the last is Stu11. Bar 0 of a group is
    // the player's; fills are out of 1000, so 650 shows as 0.65.
    for (int b = 0; b < 4; ++b) {
      engine::GameObject* bar = content->Find("Stu" + std::to_string(4 * g + b));
      engine::GameObject* head = bar ? bar->Find("StuHead0") : nullptr;
      engine::GameObject* fill = bar ? bar->Find("StuFill0") : nullptr;
      if (!head || !fill || !head->GetComponent<engine::Image>() || !fill->GetComponent<engine::Image>()) {
        engine::Log::Error("mid-term ranking: bar ", 4 * g + b, " is missing its images");
        continue;
      }
      ToolsUtil::SetSprite(head->GetComponent<engine::Image>(), ConstValue::HeadIcon, heads[b]);
      fill->GetComponent<engine::Image>()->fillAmount = static_cast<float>(fills[b]) / 1000.0f;
    }
  }
}

void PanelMidRank::OnClickSure() {
  if (!isOpen()) return;
  ToolsUtil::PlayClickSound();
  RoleInfo role = ToolsUtil::LoadRole();
  if (int done = DoneEventOfTurn(role.CurrentTurn)) ToolsUtil::SaveEventId(done);
  // Read again so that the save below does not write back a copy taken before SaveEventId.
  role = ToolsUtil::LoadRole();
  // Free time stays free time: leaving the ranking must not replay the before-dorm events or
  // refill the action points.
  if (role.GameTypeStaues != static_cast<int>(GameTypeStaue::DormIng))
    role.GameTypeStaues = static_cast<int>(GameTypeStaue::DormBefore);
  ToolsUtil::SaveRole(role);
  Close();
  engine::App::Current().bus().Send(EventCheck{});
}

}  // namespace Veltric
