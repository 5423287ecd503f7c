/*
 * Shows the graded rows and saves the scores while the panel is still opening. Done, by button or
 * by Enter or Space, then reads the whole run's list back to choose between the ending and the
 * next story step, so Save must have run before it.
 */
#include "academics/finalexam/PanelFinalOver.h"

#include <algorithm>

#include "core/rules/ToolsUtil.h"
#include "core/state/ConstValue.h"
#include "core/state/EventsStory.h"
#include "core/state/FileSaveConstKey.h"
#include "core/state/GameTypeStaue.h"
#include "core/state/UIEventID.h"
#include "engine/app/App.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "turnloop/story/PendingScreens.h"

namespace Veltric {

namespace {

using K = FileSaveConstKey;

}  // namespace

std::vector<int> PanelFinalOver::DoneIdsOfTurn(int turn) {
  switch (turn) {
    case 20: return {12006, 12007};
    case 44: return {12033};
    case 68: return {12036};
    default: return {};
  }
}

void PanelFinalOver::OnInit() {
  // The pointer form of any_cast gives null for data of another type; the list is then empty and
  // the three rows are hidden.
  const auto* given = std::any_cast<PanelFinalOverData>(&openData());
  allData = given ? given->testScore : std::vector<FinalTestScore>{};
  Bind<engine::Button>("BtnDone")->onClick.AddListener([this] { OnClickDone(); });
  keyListener_ = engine::App::Current().Service<engine::EventSystem>().AddKeyListener(this, [this](engine::Key k) {
    if (k == engine::Key::Enter || k == engine::Key::Space) OnClickDone();
  });
  ShowRows();
  Save();
}

void PanelFinalOver::OnClose() { engine::App::Current().Service<engine::EventSystem>().RemoveKeyListener(keyListener_); }

void PanelFinalOver::ShowRows() {
  for (size_t i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    if (i >= allData.size()) {
      BindObject("Row" + n)->SetActive(false);
      continue;
    }
    const FinalTestScore& s = allData[i];
    // Points in the top band can exceed totalScore: 600 / 520 is about 1.15, which the clamp turns
    // into a full bar.
    const float fill = s.totalScore > 0 ? static_cast<float>(s.scores) / static_cast<float>(s.totalScore) : 0.f;
    Bind<engine::Image>("Fill" + n)->fillAmount = std::clamp(fill, 0.f, 1.f);
    Bind<engine::Text>("TxtLevel" + n)->SetText(s.scoreStr);
    const CourseElectiveData* course = ToolsUtil::GetCourseDataById(s.CourseId);
    Bind<engine::Text>("TxtName" + n)->SetText(course ? course->shortName : "");
    if (course) ToolsUtil::SetSprite(Bind<engine::Image>("Icon" + n), ConstValue::ClassIcon, course->CourseImage);
  }
}

void PanelFinalOver::Save() {
  ToolsUtil::SaveData(K::save_keyCurrentFinalTestScore, allData);
  auto all = ToolsUtil::LoadDataOr<std::vector<FinalTestScore>>(K::save_keyAllFinalTestScore, {});
  all.insert(all.end(), allData.begin(), allData.end());
  ToolsUtil::SaveData(K::save_keyAllFinalTestScore, all);
  // Done with the scores: a restart from here must not play the exam again and append twice.
  for (int id : DoneIdsOfTurn(ToolsUtil::LoadRole().CurrentTurn)) ToolsUtil::SaveEventId(id);
}

void PanelFinalOver::OnClickDone() {
  // A key or click that comes when the panel is no longer open must not trigger the ending or the
  // story check again.
  if (!isOpen()) return;
  ToolsUtil::PlayClickSound();
  const auto all = ToolsUtil::LoadDataOr<std::vector<FinalTestScore>>(K::save_keyAllFinalTestScore, {});
  // Counts over the run, not just this exam: two courses below 200 earlier and one now reach the
  // limit of three.
  const auto fails = std::count_if(all.begin(), all.end(), [](const FinalTestScore& s) { return s.Failed(); });
  auto& panels = engine::App::Current().Service<engine::PanelManager>();
  if (fails >= kFailsForEnding) {
    PendingScreens::GameEnd(kFailEnding);
  } else {
    RoleInfo role = ToolsUtil::LoadRole();
    // A role already in DormIng keeps its phase. Otherwise the new phase is saved before
    // EventCheck goes out, so a listener that loads the role finds it.
    if (role.GameTypeStaues != GamePhase::DormIng) {
      role.GameTypeStaues = GamePhase::DormBefore;
      ToolsUtil::SaveRole(role);
    }
    engine::App::Current().bus().Send(EventCheck{});
  }
  // The exam panel has stayed open under the results until now; this message makes it close
  // itself.
  panels.SendUIMessage(UIEventID::CloseFinalTest);
  Close();
}

}  // namespace Veltric
