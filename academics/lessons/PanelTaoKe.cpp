/*
 * Asks whether to skip the rest of the day's lessons and, on yes, moves the saved state past them.
 * OnInit takes the text and the lesson number from the open data; going back just closes. Skipping
 * closes both panels, then saves counter, stats and stage before it announces the change, so
 * receivers that reload the role find the new values.
 */
#include "academics/lessons/PanelTaoKe.h"

#include <algorithm>

#include "academics/lessons/LessonRules.h"
#include "core/rules/Saturating.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/EventsStory.h"
#include "core/state/FileSaveConstKey.h"
#include "core/state/GameTypeStaue.h"
#include "core/state/UIEventID.h"
#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Veltric {

void PanelTaoKe::OnInit() {
  const auto* given = std::any_cast<PanelTaoKeData>(&openData());
  data_ = given ? *given : PanelTaoKeData{};
  Bind<engine::Text>("TxtTaoKe")->SetText(data_.str);
  Bind<engine::Button>("BtnTaoKe")->onClick.AddListener([this] { OnClickSkip(); });
  Bind<engine::Button>("BtnAgainMiss")->onClick.AddListener([this] { OnClickBack(); });
}

void PanelTaoKe::OnClickBack() {
  ToolsUtil::PlayClickSound();
  Close();
}

void PanelTaoKe::OnClickSkip() {
  if (!isOpen()) return;
  ToolsUtil::PlayClickSound();
  auto& panels = engine::App::Current().Service<engine::PanelManager>();
  panels.CloseByPath(PanelConf::PanelClass);
  Close();
  ToolsUtil::SaveData(FileSaveConstKey::save_keyPlayerTaoKe, true);

  // The row runs opposite to the lesson: lesson 1 uses row 2, lesson 3 row 0. Without a row the
  // skip goes on and the three stats stay as they are.
  const SkipClassData* skip = ToolsUtil::GetSkipClassDataById(3 - data_.CurrentCouse);
  if (!skip) engine::Log::Error("skip: no skip row ", 3 - data_.CurrentCouse);
  const int lesson = ToolsUtil::LoadDataOr<int>(FileSaveConstKey::save_keyCurrentLesson, 1);
  // Passes over this lesson and the ones after it: from lesson 1 the counter moves by 3, from
  // lesson 3 by 1. The 64-bit subtraction cannot overflow.
  ToolsUtil::SaveData(FileSaveConstKey::save_keyCurrentLesson, SaturatingAdd(lesson, 4 - std::int64_t{data_.CurrentCouse}));

  RoleInfo role = ToolsUtil::LoadRole();
  if (skip) {
    role.Fatigue = LessonRules::Percent(role.Fatigue, skip->fatigueChange);
    role.Pressure = LessonRules::Percent(role.Pressure, skip->pressureChange);
    role.Motivation = LessonRules::Percent(role.Motivation, skip->motivationChange);
  }
  role.CurrentClassStatues = 2;
  role.GameTypeStaues = static_cast<int>(GameTypeStaue::DormBefore);
  ToolsUtil::SaveData(FileSaveConstKey::save_keyCurrentLessonJie, 1);
  ToolsUtil::SaveRole(role);

  panels.SendUIMessage(UIEventID::RoleInfoChange);
  engine::App::Current().bus().Send(EventCheck{});
}

}  // namespace Veltric
