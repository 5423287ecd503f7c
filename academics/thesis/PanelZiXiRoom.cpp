/*
 * Moves materials between a list, three merge slots and a pending result, and stores all of them
 * when the room ends. The list reports a selected row over the bus; a copy of it waits in selData
 * until a slot takes it or the row is deleted. Organising runs from a confirmation through a
 * progress sequence to Organised, which spends the action and the sources together. The result
 * then waits in heChengData until it is collected or the room is saved.
 */
#include "academics/thesis/PanelZiXiRoom.h"

#include "academics/thesis/MaterialRules.h"
#include "academics/thesis/PanelLunSmallAlert.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/EventsStory.h"
#include "core/state/FileSaveConstKey.h"
#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/text/Numbers.h"
#include "engine/ui/PanelManager.h"

namespace Veltric {

namespace {

using K = FileSaveConstKey;

engine::Bus& Bus() { return engine::App::Current().bus(); }

}  // namespace

// ---------------------------------------------------------------- opening and closing

void PanelZiXiRoom::OnInit() {
  BindWidgets();
  BindWriting();
  WireButtons();
  GoAniBg->SetActive(false);
  GoAward->SetActive(false);
  GoRule->SetActive(false);
  // Registered before the list is filled, so a selection made while rows are added reaches the
  // room.
  Bus().Register(this, &PanelZiXiRoom::OnItemSelected);
  ShowTab(1);
  ShowActions();
  for (int n = 1; n <= 3; ++n) {
    merge_[n - 1].material.reset();
    merge_[n - 1].circle->SetActive(false);
  }
  ClearWriting();
  if (ToolsUtil::IsExist(K::save_keyLunWenDataZhengLI)) {
    const auto saved = ToolsUtil::LoadData<std::vector<std::optional<MatChaLunData>>>(K::save_keyLunWenDataZhengLI);
    // Bounded by both sizes, so a saved list shorter or longer than three is accepted. An empty
    // entry leaves its circle hidden.
    for (size_t n = 0; n < merge_.size() && n < saved.size(); ++n) {
      merge_[n].material = saved[n];
      ShowMergeSlot(static_cast<int>(n) + 1);
    }
  }
  RestoreWriting();
  Bus().Send(EventChangeMusicAnBg{30});
  // The cap comes from the role's Memorization and is set before the stored materials are added,
  // so they go in under it.
  maxLibCount = MaterialRules::StoreCap(ToolsUtil::LoadRole().Memorization);
  list_.SetCap(maxLibCount);
  list_.Add(ToolsUtil::LoadDataOr<std::vector<MatChaLunData>>(K::save_keyLibaryData, {}));
  list_.ShowCount();
}

void PanelZiXiRoom::OnClose() { Bus().Unregister(this, &PanelZiXiRoom::OnItemSelected); }

// Also when the game ends with the room open.
void PanelZiXiRoom::OnBeforeDestroy() { SaveRoom(); }

void PanelZiXiRoom::SaveRoom() {
  // Runs once per room: closing by button saves first, and the later call from OnBeforeDestroy
  // then does nothing.
  if (saved_) return;
  saved_ = true;
  // A result not collected yet goes to the list: its sources are already used up.
  if (heChengData) list_.Add({*std::exchange(heChengData, std::nullopt)});
  ToolsUtil::SaveData(K::save_keyLibaryData, list_.Materials());
  ToolsUtil::SaveData(K::save_keyLunWenDataAllAdd, writing_);
  std::vector<std::optional<MatChaLunData>> slots;
  for (const MergeSlot& slot : merge_) slots.push_back(slot.material);
  ToolsUtil::SaveData(K::save_keyLunWenDataZhengLI, slots);
  ThesisWriting::SaveTotals(ThesisWriting::Totals(writing_, ToolsUtil::LoadRole()));
}

void PanelZiXiRoom::OnClickClose() {
  if (!isOpen()) return;
  ToolsUtil::PlayClickSound();
  // Everything is stored before EventCheck goes out, so a handler that reads the thesis totals
  // gets this visit's figures.
  SaveRoom();
  Close();
  Bus().Send(EventCheck{});
}

void PanelZiXiRoom::BindWidgets() {
  GoZiLiao = BindObject("GoZiLiao");
  GoLunWen = BindObject("GoLunWen");
  GoLeftSel = BindObject("GoLeftSel");
  GoRightSel = BindObject("GoRightSel");
  for (int n = 1; n <= 3; ++n) {
    const std::string s = std::to_string(n);
    MergeSlot& slot = merge_[n - 1];
    slot.circle = BindObject("Circle" + s);
    slot.view = {slot.circle->GetComponent<engine::Image>(), BindObject("GoHigh" + s), Bind<engine::Text>("TxtLevel" + s),
                 BindObject("GoEffct" + s), Bind<engine::Text>("TxtName" + s)};
  }
  GoAward = BindObject("GoAward");
  award_ = {Bind<engine::Image>("GoAwardDefault"), BindObject("GoAwardWanNeng"), Bind<engine::Text>("TxtAwardLevel"),
            BindObject("GoAwardEffct"), Bind<engine::Text>("TxtAwardName")};
  bottomNode = BindObject("bottomNode");
  detail_.Bind(bottomNode);
  TxtLingPai = Bind<engine::Text>("TxtLingPai");
  GoAniBg = BindObject("GoAniBg");
  SprFill = Bind<engine::Image>("SprFill");
  TxtFillDesc = Bind<engine::Text>("TxtFillDesc");
  GoRule = BindObject("GoRule");
  rulePages_ = {BindObject("GoStepOne"), BindObject("GoStepTwo"), BindObject("GoStepThree"), BindObject("GoStepFour"),
                BindObject("GoStepFive")};
  engine::GameObject* content = BindObject("GoTranSContent");
  engine::GameObject* rowTemplate = content->Find("Item");
  rowTemplate->SetActive(false);
  // Supplies the row component for an object the list has made: an existing ZiXiRoomItem is
  // reused, otherwise one is added.
  list_.Bind(content, rowTemplate, Bind<engine::Text>("TxtPaper"), [](engine::GameObject& made) {
    auto* row = made.GetComponent<ZiXiRoomItem>();
    return static_cast<LibaryItem*>(row ? row : made.AddComponent<ZiXiRoomItem>());
  });
}

void PanelZiXiRoom::WireButtons() {
  auto click = [this](const std::string& name, std::function<void()> action) {
    Bind<engine::Button>(name)->onClick.AddListener([this, action] {
      if (isOpen()) action();
    });
  };
  click("BtnClose", [this] { OnClickClose(); });
  click("BtnLeft", [this] {
    ToolsUtil::PlayClickSound();
    ShowTab(1);
  });
  click("BtnRight", [this] {
    ToolsUtil::PlayClickSound();
    ShowTab(2);
  });
  click("BtnZlZl", [this] { OnClickOrganise(); });
  click("GoAward", [this] { OnClickAward(); });
  for (int n = 1; n <= 3; ++n) {
    click("BtnAdd" + std::to_string(n), [this, n] { OnClickMergeAdd(n); });
    click("BtnDel" + std::to_string(n), [this, n] { OnClickMergeDel(n); });
  }
  for (int s = 1; s <= ThesisWriting::kSlots; ++s) {
    const std::string tag = ThesisWriting::Slots()[s - 1].tag;
    // The first two characters of a tag are the kind and the rest is the number, so a tag "AB12"
    // would bind BtnABAdd12 and BtnABDel12.
    const std::string kind = tag.substr(0, 2), number = tag.substr(2);
    click("Btn" + kind + "Add" + number, [this, s] { OnClickWriteAdd(s); });
    click("Btn" + kind + "Del" + number, [this, s] { OnClickWriteDel(s); });
  }
  click("BtnDelSelZl", [this] { OnClickDelete(); });
  click("BtnRule", [this] {
    ToolsUtil::PlayClickSound();
    ruleStepIndex = 1;
    RuleStep();
    GoRule->SetActive(true);
  });
  click("GoRule", [this] { RuleStep(); });
}

void PanelZiXiRoom::ShowTab(int tab) {
  style = tab;
  GoZiLiao->SetActive(tab == 1);
  GoLeftSel->SetActive(tab == 1);
  GoLunWen->SetActive(tab == 2);
  GoRightSel->SetActive(tab == 2);
}

void PanelZiXiRoom::ShowActions() { TxtLingPai->SetText(engine::text::FormatInt(std::max(0, lingPai))); }

void PanelZiXiRoom::Ask(const std::string& text, std::function<void()> ok) {
  PanelLunSmallAlertData ask;
  ask.str = text;
  engine::Ref<PanelZiXiRoom> self(this);
  // The actions passed in capture the bare panel pointer, so they run only after the Ref and
  // isOpen show that the panel is still there. If the dialog cannot open, the action never runs.
  ask.actionOk = [self, ok = std::move(ok)] {
    if (self && self->isOpen()) ok();
  };
  auto opened = engine::App::Current().Service<engine::PanelManager>().Open<PanelLunSmallAlert>(
      ask, engine::PanelManager::kCommon);
  if (!opened) engine::Log::Error("study room: the confirm dialog cannot open: ", opened.status().message());
}

// ---------------------------------------------------------------- list and selection

void PanelZiXiRoom::OnItemSelected(const EventLibaryItemSel& e) {
  if (!e.selData || e.isTop) return;
  // A copy, so the material stays usable after its row has been removed from the list.
  selData = *e.selData;
  curentIndex = e.Index;
  list_.Highlight(e.Index);
  detail_.Show(*selData);
}

void PanelZiXiRoom::RemoveSelectedRow() {
  // The selection is cleared before the removal, because Remove selects row 0 again and
  // OnItemSelected then fills these fields. Clearing them afterwards would wipe out the new
  // selection.
  const int index = curentIndex;
  selData.reset();
  curentIndex = -1;
  list_.Remove(index);  // selects row 0 again when any is left
}

void PanelZiXiRoom::OnClickDelete() {
  if (!selData) return;
  Ask(" 确认删除该段资料吗？", [this] {
    ToolsUtil::PlayClickSound();
    RemoveSelectedRow();
  });
}

void PanelZiXiRoom::RuleStep() {
  // Pages four and five also switch the tab, to 1 and then 2, to show what they explain. The call
  // with index 6 matches no page and hides GoRule, leaving tab 2 open.
  for (int p = 0; p < 5; ++p) rulePages_[p]->SetActive(ruleStepIndex == p + 1);
  if (ruleStepIndex == 4) ShowTab(1);
  if (ruleStepIndex == 5) ShowTab(2);
  if (ruleStepIndex > 5) GoRule->SetActive(false);
  ++ruleStepIndex;
}

// ---------------------------------------------------------------- organising

void PanelZiXiRoom::ShowMergeSlot(int n) {
  MergeSlot& slot = merge_[n - 1];
  slot.circle->SetActive(slot.material.has_value());
  if (slot.material) slot.view.Show(*slot.material);
}

void PanelZiXiRoom::OnClickMergeAdd(int n) {
  ToolsUtil::PlayClickSound();
  if (!selData) return;
  MergeSlot& slot = merge_[n - 1];
  // The slot takes its copy first, since RemoveSelectedRow resets selData.
  std::optional<MatChaLunData> earlier = std::exchange(slot.material, *selData);
  ShowMergeSlot(n);
  // Removing before adding keeps curentIndex on the row that was moved and frees a place under the
  // cap: a full list of 10 drops to 9 and returns to 10 if the slot was occupied.
  RemoveSelectedRow();
  // The material it held goes back to the list rather than being lost.
  if (earlier) list_.Add({*earlier});
}

void PanelZiXiRoom::OnClickMergeDel(int n) {
  ToolsUtil::PlayClickSound();
  MergeSlot& slot = merge_[n - 1];
  slot.circle->SetActive(false);
  // The exchange empties the slot as it reads it, so a second click finds nothing and cannot add
  // the material twice.
  if (std::optional<MatChaLunData> material = std::exchange(slot.material, std::nullopt)) list_.Add({*material});
}

void PanelZiXiRoom::OnClickOrganise() {
  ToolsUtil::PlayClickSound();
  if (lingPai <= 0) {
    ToolsUtil::ShowLowTip("行动次数不足", 2);
    return;
  }
  // One result at a time: a second organise would overwrite the one not collected yet.
  if (heChengData || organising_.running()) {
    ToolsUtil::ShowLowTip("请先收取整理好的资料", 2);
    return;
  }
  for (const MergeSlot& slot : merge_)
    if (!slot.material) {
      ToolsUtil::ShowLowTip("请放入资料球", 2);
      return;
    }
  // No action is spent here. Declining the dialog costs nothing, and Organised takes the action
  // once a result exists.
  Ask("是否整理当前资料？", [this] {
    TxtFillDesc->SetText("整理中......0%");
    GoAniBg->SetActive(true);
    organising_.Start(this, SprFill, TxtFillDesc, "整理中......", [this] { Organised(); });
  });
}

void PanelZiXiRoom::Organised() {
  GoAniBg->SetActive(false);
  // The slot buttons still work while the progress runs, so the check made in OnClickOrganise is
  // repeated before the materials are read.
  for (const MergeSlot& slot : merge_)
    if (!slot.material) return;  // emptied while organising: nothing to merge, no action spent
  std::optional<MatChaLunData> result = MaterialRules::Merge(*merge_[0].material, *merge_[1].material, *merge_[2].material);
  if (!result) {
    engine::Log::Error("study room: no material row for the merge result");
    return;
  }
  // Reached only with a result, so a failed merge keeps both the sources and the action. The first
  // success of a visit takes lingPai from 3 to 2.
  --lingPai;
  ShowActions();
  // The sources are used up now, so no slot button can hand them back while the result waits.
  for (int n = 1; n <= 3; ++n) {
    merge_[n - 1].material.reset();
    ShowMergeSlot(n);
  }
  heChengData = result;
  award_.Show(*heChengData);
  GoAward->SetActive(true);
}

void PanelZiXiRoom::OnClickAward() {
  GoAward->SetActive(false);
  // Taking the result out of heChengData adds it to the list only once and lets OnClickOrganise
  // start again.
  if (std::optional<MatChaLunData> result = std::exchange(heChengData, std::nullopt)) list_.Add({*result});
}

}  // namespace Veltric
