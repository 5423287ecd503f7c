/*
 * Shows the day's quests and the video track, and hands out their awards. OnInit collects the rows
 * and cells of the layout once; InItTask and ShowTopVideoTask then fill them from the save store
 * and can run again after each change. Claims go through BagManager for the item and
 * DayTaskManager for the mark, followed by a redraw that reads the new state. The refresh button
 * draws new quests after a rewarded video.
 */
#include "campus/daily/PanelDayTask.h"

#include "campus/bag/BagManager.h"
#include "campus/daily/DayTaskManager.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/ConstValue.h"
#include "core/state/FileSaveConstKey.h"
#include "core/ui/PanelGetAward.h"
#include "engine/app/App.h"
#include "engine/text/Format.h"
#include "engine/text/Numbers.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "startup/ads/VideoManager.h"

namespace Veltric {

namespace {

using K = FileSaveConstKey;

// Accepts a missing object or one without a Text, so a layout lacking a label just leaves it out.
void SetText(engine::GameObject* o, const std::string& text) {
  if (auto* t = o ? o->GetComponent<engine::Text>() : nullptr) t->SetText(text);
}

engine::Button* ButtonOf(engine::GameObject* o) { return o ? o->GetComponent<engine::Button>() : nullptr; }

}  // namespace

// The table has one point per video from 0 to 8, since the tiers are not evenly spaced: 3 videos
// give a fill of 0.5 with the arrow at 0. Higher counts stay at the last point.
PanelDayTask::TrackPoint PanelDayTask::TrackAt(int count) {
  static constexpr TrackPoint kTrack[] = {{0, -406},   {0.14f, -295}, {0.32f, -150}, {0.5f, 0},  {0.58f, 65},
                                          {0.68f, 148}, {0.75f, 205},  {0.82f, 261},  {1, 409}};
  if (count <= 0) return kTrack[0];
  return kTrack[count >= 8 ? 8 : count];
}

void PanelDayTask::OnInit() {
  Bind<engine::Button>("BtnClose")->onClick.AddListener([this] {
    ToolsUtil::PlayClickSound();
    Close();
  });
  Bind<engine::Button>("BtnFresh")->onClick.AddListener([this] { OnClickFresh(); });
  engine::GameObject* content = BindObject("TaskContent");
  taskItem.clear();
  for (int i = 1; i <= DayTaskManager::kTaskCount; ++i) {
    engine::GameObject* go = content->Find("Task" + std::to_string(i));
    // A row absent from the layout is skipped, and the rows after it move up to the earlier
    // quests.
    if (!go) continue;
    DayTaskItem row{go,
                    go->Find("TxtTaskTitle"),
                    go->Find("TxtTaskDetail"),
                    go->Find("TaskFill"),
                    go->Find("TaskDone"),
                    go->Find("TxtProgress"),
                    go->Find("GoDone"),
                    go->Find("BtnGoTo"),
                    go->Find("BtnAward"),
                    go->Find("Award"),
                    go->Find("Award/TxtItemName")};
    // Both buttons start hidden; InItTask shows the one that fits the quest's state.
    if (row.BtnAward) row.BtnAward->SetActive(false);
    if (row.BtnGoTo) row.BtnGoTo->SetActive(false);
    taskItem.push_back(row);
  }
  engine::GameObject* cells = BindObject("ItemList");
  goTopList.clear();
  for (int j = 1; j <= 5; ++j)
    if (engine::GameObject* cell = cells->Find("Item" + std::to_string(j))) goTopList.push_back(cell);
  // Runs after the rows and cells are collected, as both fill methods walk those lists.
  InItTask();
  ShowTopVideoTask();
}

void PanelDayTask::InItTask() {
  const auto tasks = ToolsUtil::LoadDataOr<std::vector<DayTaskInfo>>(K::save_keyDayTaskInfo, {});
  for (size_t i = 0; i < taskItem.size(); ++i) {
    DayTaskItem& row = taskItem[i];
    engine::Button* award = ButtonOf(row.BtnAward);
    engine::Button* goTo = ButtonOf(row.BtnGoTo);
    // Without this, each redraw would add one more listener, and a single press would then hand
    // out the award several times.
    if (award) award->onClick.RemoveAllListeners();
    if (goTo) goTo->onClick.RemoveAllListeners();
    // A row with no saved quest, or whose id the table lacks, is hidden and gets no listeners.
    const DayTaskData* quest = i < tasks.size() ? ToolsUtil::GetDayTaskDataById(tasks[i].taskId) : nullptr;
    row.go->SetActive(quest != nullptr);
    if (!quest) continue;
    const DayTaskInfo& info = tasks[i];
    SetText(row.TxtTitle, quest->name);
    SetText(row.TxtDesc, quest->intro);
    SetText(row.TxtProgress, engine::text::FormatInt(info.taskPro) + "/" + engine::text::FormatFloat(quest->values));
    if (const BagConfigData* item = BagManager::Instance().GetItemConfigById(quest->reward)) {
      SetText(row.TxtAwardName, item->name);
      if (row.SprAward) ToolsUtil::SetSprite(row.SprAward->GetComponent<engine::Image>(), ConstValue::ItemIconAtlas, item->image, false);
    }
    // Gives three states: unfinished shows BtnGoTo, finished but unclaimed shows BtnAward, and
    // claimed shows the done marks.
    const bool finished = quest->values <= static_cast<float>(info.taskPro);
    if (row.TaskDone) row.TaskDone->SetActive(finished && info.awardStaue);
    if (row.GoDone) row.GoDone->SetActive(finished && info.awardStaue);
    if (row.BtnAward) row.BtnAward->SetActive(finished && !info.awardStaue);
    if (row.BtnGoTo) row.BtnGoTo->SetActive(!finished);
    // Progress isn't capped, so the bar is: 5 of 3 reads 5/3 in the text but fills to 1. A target
    // of 0 counts as full and avoids the division.
    if (auto* fill = row.TaskFill ? row.TaskFill->GetComponent<engine::Image>() : nullptr)
      fill->fillAmount = quest->values > 0 ? std::min(1.0f, static_cast<float>(info.taskPro) / quest->values) : 1.0f;
    // Copied for the listeners, because the loaded list is gone once this method returns.
    const int id = info.taskId;
    if (award) award->onClick.AddListener([this, id] { OnClcikAward(id); });
    if (goTo) goTo->onClick.AddListener([this, id] { OnClickGoTo(id); });
  }
}

void PanelDayTask::ShowTopVideoTask() {
  const int count = ToolsUtil::LoadDataOr<int>(K::save_keyDayVideoCount, 0);
  Bind<engine::Text>("TxtArrowPro")->SetText(engine::text::FormatInt(count));
  const TrackPoint at = TrackAt(count);
  Bind<engine::Image>("TopTaskFill")->fillAmount = at.fill;
  BindObject("Arrow")->transform().SetLocalPosition({at.arrowX, kArrowY, 0});
  const auto tiers = ToolsUtil::LoadDataOr<std::vector<DayTaskVideo>>(K::save_keyDayVideoInfo, {});
  for (size_t j = 0; j < goTopList.size(); ++j) {
    engine::GameObject* cell = goTopList[j];
    engine::Button* button = ButtonOf(cell->Find("BtnItem"));
    if (button) button->onClick.RemoveAllListeners();
    // A cell beyond the saved tiers has already lost its old listener, so pressing it does
    // nothing.
    if (j >= tiers.size()) continue;
    const DayTaskVideo& tier = tiers[j];
    if (const BagConfigData* item = BagManager::Instance().GetItemConfigById(tier.itemId)) {
      SetText(cell->Find("TxtItemName"), item->name);
      if (engine::GameObject* icon = cell->Find("BtnItem"))
        ToolsUtil::SetSprite(icon->GetComponent<engine::Image>(), ConstValue::ItemIconAtlas, item->image, true);
    }
    // With 3 videos watched, the tiers needing 1, 2 and 3 can be claimed until each is marked as
    // taken.
    const bool claimable = count >= tier.totalCount && !tier.awardStaue;
    cell->Find("GoSel")->SetActive(claimable);
    cell->Find("GoDone")->SetActive(tier.awardStaue);
    // A tier that can't be claimed gets no listener, so OnClickVideoAward needs no check of its
    // own for the count.
    if (claimable && button) {
      const int id = tier.taskId, itemId = tier.itemId;
      button->onClick.AddListener([this, id, itemId] { OnClickVideoAward(id, itemId); });
    }
  }
}

void PanelDayTask::OnClcikAward(int taskId) {
  ToolsUtil::PlayClickSound();
  const DayTaskData* quest = ToolsUtil::GetDayTaskDataById(taskId);
  // Checked before anything is given: with a full bag the quest stays unclaimed and can be
  // collected later.
  if (!quest || !BagManager::Instance().HasRoomOrTell()) return;
  BagManager::Instance().AddItemByID(quest->reward, 1, -1);
  PanelGetAward::Show({quest->reward});
  DayTaskManager::Instance().ChangeAward(taskId);
  // The redraw reads the saved mark and hides BtnAward, which ends the claim.
  InItTask();
}

// Works like a quest claim, but the item id comes from the saved tier rather than from the quest
// table.
void PanelDayTask::OnClickVideoAward(int taskId, int itemID) {
  ToolsUtil::PlayClickSound();
  if (!BagManager::Instance().HasRoomOrTell()) return;
  BagManager::Instance().AddItemByID(itemID, 1, -1);
  PanelGetAward::Show({itemID});
  DayTaskManager::Instance().ChangeVideoAward(taskId);
  ShowTopVideoTask();
}

void PanelDayTask::OnClickGoTo(int taskId) {
  ToolsUtil::PlayClickSound();
  Close();
  // Quest 1 starts a share; for the others the button just closes the panel.
  if (taskId == 1) ToolsUtil::ShareTaptap([] {});
}

void PanelDayTask::OnClickFresh() {
  ToolsUtil::PlayClickSound();
  // The video may end after the panel is gone. The Ref then tests false, and the quests stay as
  // they were.
  engine::Ref<PanelDayTask> self(this);
  VideoManager::Instance().ShowRewardVideo([self] { if (self) self->PlayVideoCallBack(); }, kFreshReason);
}

void PanelDayTask::PlayVideoCallBack() {
  DayTaskManager& tasks = DayTaskManager::Instance();
  // The new list is drawn before the progress is added, or the reset would wipe that progress.
  // Quest 15 gains its point only if it is in the new draw.
  tasks.ResetTask();
  tasks.CheckTaskPro(15, 1);
  InItTask();
  // CheckTaskPro can raise the video count, so the track is redrawn along with the quests.
  ShowTopVideoTask();
}

}  // namespace Veltric
