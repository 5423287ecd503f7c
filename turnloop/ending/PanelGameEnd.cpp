/*
 * Turns an opening request into a list of ending rows and hands that list on. Open sends the
 * request through the panel manager, OnInit derives the level from the stored final exam scores,
 * and CheckEndOver either looks up one forced id or runs GetCanPlayData over each of the two
 * ending tables. The choice is written to the shared unlock list before the story service gets it.
 * An empty choice goes to NoEnding, which treats a forced ending and a graduation differently.
 */
#include "turnloop/ending/PanelGameEnd.h"

#include <algorithm>

#include "core/rules/ToolsUtil.h"
#include "core/state/EventsStory.h"
#include "core/state/FileSaveConstKey.h"
#include "core/state/GameManager.h"
#include "core/state/UIEventID.h"
#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/random/Random.h"
#include "engine/ui/PanelManager.h"
#include "turnloop/story/MonoGloalEventHandle.h"

namespace Veltric {

namespace {

using K = FileSaveConstKey;

}  // namespace

void PanelGameEnd::Open(const PanelGameEndData& data) {
  auto opened = engine::App::Current().Service<engine::PanelManager>().Open<PanelGameEnd>(data, engine::PanelManager::kCommon);
  // It closes itself during its opening, which the panel manager reports as refused.
  if (!opened && opened.status().code() != engine::ErrorCode::Refused)
    engine::Log::Error("ending choice: ", opened.status().message());
}

// Scores of 200 or less add nothing, so an empty list gives level 0. Example: 530, 300 and 150
// give 2 + 1 + 0 = 3.
int PanelGameEnd::CheckLevel(const std::vector<FinalTestScore>& scores) {
  int result = 0;
  for (const FinalTestScore& s : scores) {
    if (s.scores >= 521)
      result += 2;
    else if (s.scores >= 201)
      result += 1;
  }
  return result;
}

std::optional<EventEndAllData> PanelGameEnd::GetCanPlayData(const std::vector<EventEndAllData>& table, int level) {
  std::vector<EventEndAllData> window;
  for (const EventEndAllData& row : table)
    if (row.level <= level && level <= row.levelMax) window.push_back(row);
  // Both bounds are inclusive, so level 3 fits the ranges 0..3 and 3..5. This is the only way to
  // get no ending; later failures fall back to the window.
  if (window.empty()) return std::nullopt;
  auto checked = ToolsUtil::CheckEndVarible(window);
  if (!checked) engine::Log::Error("ending choice: ", checked.status().message());
  // A failed check counts as no candidates, which leads to the fallback draw below.
  const std::vector<EventEndAllData> candidates = checked ? *checked : std::vector<EventEndAllData>{};
  std::vector<int> weights;
  // Same order as candidates, because the drawn index is used on that list.
  for (const EventEndAllData& c : candidates) weights.push_back(c.eventWeight);
  if (const int chosen = MonoGloalEventHandle::DrawByWeight(weights); chosen >= 0) return candidates[chosen];
  // No row's requirements hold: any row of the window, weights ignored.
  return window[engine::Random::Range(0, static_cast<int>(window.size()))];
}

void PanelGameEnd::UnlockEndings(const std::vector<EventEndAllData>& chosen) {
  auto unlocked = ToolsUtil::LoadCommonOr<std::vector<int>>(K::save_keyCommonAllLockEnd, {});
  // The search covers ids appended in this loop, so an id chosen twice is stored once.
  for (const EventEndAllData& e : chosen)
    if (std::ranges::find(unlocked, e.eventID) == unlocked.end()) unlocked.push_back(e.eventID);
  ToolsUtil::SaveCommon(K::save_keyCommonAllLockEnd, unlocked);
}

void PanelGameEnd::OnInit() {
  const auto* given = std::any_cast<PanelGameEndData>(&openData());
  // Open data of another type gives a null pointer, and the default request then ends in NoEnding.
  data_ = given ? *given : PanelGameEndData{};
  engine::App::Current().bus().Send(EventChangeMusicAnBg{kEndingMusic});
  level = CheckLevel(ToolsUtil::LoadDataOr<std::vector<FinalTestScore>>(K::save_keyAllFinalTestScore, {}));
  CheckEndOver();
}

void PanelGameEnd::CheckEndOver() {
  const GameManager& gm = GameManager::Instance();
  // Copies, since a normal end appends the life tables to them and the hand-over moves them out.
  std::vector<EventEndAllData> lookup = gm.event_End_AData;
  std::vector<EventConfigData> lines = gm.event_End_AConfig;
  std::vector<EventEndAllData> chosen;
  // A forced id wins over isNormalEnd and is searched in the career table alone.
  if (data_.eventId != 0) {
    auto it = std::ranges::find(gm.event_End_AData, data_.eventId, &EventEndAllData::eventID);
    if (it != gm.event_End_AData.end()) chosen.push_back(*it);
  } else if (data_.isNormalEnd) {
    // The career ending goes in before the life ending. Either may be missing; one is enough to go
    // on.
    if (auto career = GetCanPlayData(gm.event_End_AData, level)) chosen.push_back(*career);
    if (auto life = GetCanPlayData(gm.event_End_PData, level)) chosen.push_back(*life);
    lookup.insert(lookup.end(), gm.event_End_PData.begin(), gm.event_End_PData.end());
    lines.insert(lines.end(), gm.event_End_PConfig.begin(), gm.event_End_PConfig.end());
  }
  Close();
  // Must run before chosen is moved into the story call.
  UnlockEndings(chosen);
  if (chosen.empty()) return NoEnding();
  MonoGloalEventHandle* story = MonoGloalEventHandle::Instance();
  if (!story) return engine::Log::Error("ending choice: the story service is not running");
  story->OnCheckEndEventTalk(std::move(chosen), std::move(lines), std::move(lookup));
}

void PanelGameEnd::NoEnding() const {
  if (data_.eventId != 0 || !data_.isNormalEnd) {
    // A forced ending launched mid-run that no row holds: the story goes on as after the
    // dialogue that launched it; the role is not ended.
    engine::Log::Error("ending choice: ending ", data_.eventId, " has no row; the story goes on");
    ToolsUtil::ShowConfirm(kNoEnding);
    engine::App::Current().Service<engine::PanelManager>().SendUIMessage(UIEventID::ShowBottomBtn);
    engine::App::Current().bus().Send(EventCheckHaveDone{false});
    return;
  }
  // After graduation nothing would dispatch again: once the error is closed, the role is
  // finished as after an ending, so the slot is not left waiting at its last turn.
  engine::Log::Error("ending choice: no ending fits level ", level);
  // The callback captures nothing from this panel, which is already closed, and looks up the story
  // service when it runs.
  ToolsUtil::ShowConfirm(kNoEnding, false, [] {
    if (MonoGloalEventHandle* story = MonoGloalEventHandle::Instance()) story->FinishEnding();
  });
}

}  // namespace Veltric
