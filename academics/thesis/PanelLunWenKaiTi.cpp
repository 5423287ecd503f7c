/*
 * Deals shuffled titles onto cards, remembers the one selected last, and puts it into slots of the
 * current layout until three are filled and can be saved as one thesis. A selection arrives as a
 * bus event and waits in currentSel until it is placed or reset. Each placement or removal
 * recomputes totals_, which the confirmation stores as it stands. A placed card is only hidden,
 * and its slot keeps the card's index to show it again, so a redraw or a change of layout empties
 * the slots first.
 */
#include "academics/thesis/PanelLunWenKaiTi.h"

#include <algorithm>

#include "academics/courses/CourseCandidates.h"
#include "academics/thesis/LunWenData.h"
#include "academics/thesis/PaperTitleItem.h"
#include "academics/thesis/PanelLunBiglAlert.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/EventsStory.h"
#include "core/state/FileSaveConstKey.h"
#include "core/state/GameTypeStaue.h"
#include "core/state/UIEventID.h"
#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/text/Numbers.h"
#include "engine/ui/PanelManager.h"
#include "startup/ads/VideoManager.h"

namespace Veltric {

namespace {

using K = FileSaveConstKey;
using engine::text::FormatInt;

engine::Bus& Bus() { return engine::App::Current().bus(); }

std::string Limit(int percent) { return "不高于" + FormatInt(percent) + "%"; }

}  // namespace

// ---------------------------------------------------------------- opening and closing

void PanelLunWenKaiTi::OnInit() {
  BindWidgets();
  WireButtons();
  for (Slot& slot : slots_) slot.display->SetActive(false);
  GoTitle2->SetActive(false);
  ListenUIMessage(UIEventID::PaperTitleSel);
  Bus().Register(this, &PanelLunWenKaiTi::OnTitleSelected);
  Bus().Send(EventChangeMusicAnBg{31});
  SetStyle(style);
  // A count of zero or less is shown as 0 and brings up BtnDisFressh, whose click shows a tip and
  // draws nothing.
  const int free = FreeCount();
  TxtLeafCount->SetText(FormatInt(std::max(0, free)));
  BtnDisFressh->SetActive(free <= 0);
  GoRule->SetActive(false);
  RandomTitle();
}

// Takes back the registration from OnInit, so the bus does not call a closed panel.
void PanelLunWenKaiTi::OnClose() { Bus().Unregister(this, &PanelLunWenKaiTi::OnTitleSelected); }

void PanelLunWenKaiTi::BindWidgets() {
  for (int i = 0; i < kCards; ++i) {
    paperTitleList[i] = Bind<PaperTitleItem>("TiCaiItem" + std::to_string(i));
    paperTitleList[i]->index = i;
  }
  struct Names {
    const char *add, *del, *display, *text;
    int type;
  };
  // Row n - 1 describes slot n. The widget numbers do not always follow the slot: slot 2 uses
  // BtnDel3 and TxtDesc3, slot 3 uses BtnDel2 and TxtDesc2, and slots 5 and 6 are crossed in the
  // same way. The last column is the accepted title type: 0, 0, 1 in layout 1 and 2, 1, 0 in
  // layout 2.
  const Names names[6] = {{"BtnAdd1", "BtnDel1", "GoLunTitle1", "TxtDesc1", 0},
                          {"BtnAdd2", "BtnDel3", "GoLunLiZi1", "TxtDesc3", 0},
                          {"BtnAdd3", "BtnDel2", "GoLunDesc1", "TxtDesc2", 1},
                          {"BtnAddT1", "BtnDel4", "GoLunTitle2", "TxtDesc4", 2},
                          {"BtnAddT2", "BtnDel6", "GoLunLiZi2", "TxtDesc6", 1},
                          {"BtnAddT3", "BtnDel5", "GoLunDesc2", "TxtDesc5", 0}};
  for (int n = 0; n < 6; ++n) {
    slots_[n].add = Bind<engine::Button>(names[n].add);
    slots_[n].del = Bind<engine::Button>(names[n].del);
    slots_[n].display = BindObject(names[n].display);
    slots_[n].text = Bind<engine::Text>(names[n].text);
    slots_[n].type = names[n].type;
  }
  GoTitle1 = BindObject("GoTitle1");
  GoTitle2 = BindObject("GoTitle2");
  GoLeftSel = BindObject("GoLeftSel");
  GoRightSel = BindObject("GoRightSel");
  TxtTitleD = Bind<engine::Text>("TxtTitleD");
  TxtYuanXi = Bind<engine::Text>("TxtYuanXi");
  TxtChaC = Bind<engine::Text>("TxtChaC");
  TxtTitleDesc = Bind<engine::Text>("TxtTitleDesc");
  TxtLWenLD = Bind<engine::Text>("TxtLWenLD");
  TxtLWenLJ = Bind<engine::Text>("TxtLWenLJ");
  TxtLWenLZ = Bind<engine::Text>("TxtLWenLZ");
  TxtLWenChaC = Bind<engine::Text>("TxtLWenChaC");
  TxtLWenDesc = Bind<engine::Text>("TxtLWenDesc");
  TxtLWenPJ = Bind<engine::Text>("TxtLWenPJ");
  TxtLeafCount = Bind<engine::Text>("TxtLeafCount");
  ScorLZXQ = Bind<engine::ScrollRect>("ScorLZXQ");
  BtnDisFressh = BindObject("BtnDisFressh");
  GoRule = BindObject("GoRule");
  rulePages_ = {BindObject("GoStepOne"), BindObject("GoStepTwo"), BindObject("GoStepThree")};
}

void PanelLunWenKaiTi::WireButtons() {
  auto click = [this](const char* name, auto action, bool sound = true) {
    Bind<engine::Button>(name)->onClick.AddListener([this, action, sound] {
      if (!isOpen()) return;
      if (sound) ToolsUtil::PlayClickSound();
      (this->*action)();
    });
  };
  click("BtnFresh", &PanelLunWenKaiTi::OnClickFresh);
  click("BtnVideo", &PanelLunWenKaiTi::OnClickVideo);
  click("BtnKaiTDone", &PanelLunWenKaiTi::OnClickDone);
  click("GoRule", &PanelLunWenKaiTi::RuleStep, false);
  Bind<engine::Button>("BtnDisFressh")->onClick.AddListener([] {
    ToolsUtil::PlayClickSound();
    ToolsUtil::ShowLowTip("免费更换次数已用尽", 2);
  });
  Bind<engine::Button>("BtnLeft")->onClick.AddListener([this] {
    ToolsUtil::PlayClickSound();
    SetStyle(1);
  });
  Bind<engine::Button>("BtnRight")->onClick.AddListener([this] {
    ToolsUtil::PlayClickSound();
    SetStyle(2);
  });
  Bind<engine::Button>("BtnRule")->onClick.AddListener([this] {
    ToolsUtil::PlayClickSound();
    ruleStepIndex = 1;
    RuleStep();
    GoRule->SetActive(true);
  });
  // Each listener captures n by value and so keeps its own slot number, which SlotOf maps from 1
  // to 6 onto positions 0 to 5.
  for (int n = 1; n <= 6; ++n) {
    SlotOf(n).add->onClick.AddListener([this, n] {
      ToolsUtil::PlayClickSound();
      OnClickAdd(n);
    });
    SlotOf(n).del->onClick.AddListener([this, n] {
      ToolsUtil::PlayClickSound();
      OnClickDel(n);
    });
  }
}

// ---------------------------------------------------------------- cards

void PanelLunWenKaiTi::RandomTitle() {
  // The slots are emptied before the cards change, or a slot's cardIndex would point at a card
  // that now carries another title.
  ResetAll();
  const RoleInfo role = ToolsUtil::LoadRole();
  const std::vector<const PaperTitle*> eligible =
      ProposalRules::Eligible(GameManager::Instance().paperTitleData, role.XueYuanId);
  std::vector<const PaperTitle*> drawn;
  // Stops at nine titles or when the positions run out: with five eligible titles, only cards 0 to
  // 4 are shown.
  for (int position : CourseCandidates::ShuffledPositions(static_cast<int>(eligible.size()))) {
    if (static_cast<int>(drawn.size()) == kCards) break;
    drawn.push_back(eligible[position]);
  }
  if (drawn.empty()) engine::Log::Error("thesis proposal: no title of college ", role.XueYuanId, " or of every college");
  // A card without a title stays hidden, so nothing empty can be selected or placed.
  for (int i = 0; i < kCards; ++i) {
    PaperTitleItem* card = paperTitleList[i];
    // Null marks a card without a title, which SetStyle reads later to keep that card hidden.
    card->paperData = nullptr;
    card->gameObject()->SetActive(i < static_cast<int>(drawn.size()));
    if (i < static_cast<int>(drawn.size())) card->Init(*drawn[i]);
    card->SetSel(false);
  }
  if (!drawn.empty()) paperTitleList[0]->SetSel(true);
}

void PanelLunWenKaiTi::OnUIMessage(int id) {
  if (id != UIEventID::PaperTitleSel) return;
  for (PaperTitleItem* card : paperTitleList) card->SetSel(false);
}

// Keeps the event's pointer, not a copy, so the title has to outlive both the selection and any
// slot it is placed in. An event without a title leaves the current selection alone.
void PanelLunWenKaiTi::OnTitleSelected(const EventPaperTitleSeld& e) {
  if (!e.paperDataT) return;
  currentSel = e.paperDataT;
  currentSelIndex = e.Index;
  const PaperTitle& t = *currentSel;
  TxtTitleD->SetText(t.title);
  if (const std::string college = ProposalRules::CollegeName(t.collage); !college.empty()) TxtYuanXi->SetText(college);
  TxtChaC->SetText(Limit(t.rate));
  TxtTitleDesc->SetText(ProposalRules::RequirementLines(t));
  UpdateRightTotal(false);
}

void PanelLunWenKaiTi::ClearSelection() {
  currentSel = nullptr;
  currentSelIndex = -1;
}

// ---------------------------------------------------------------- layouts and slots

void PanelLunWenKaiTi::SetStyle(int s) {
  style = s;
  GoTitle1->SetActive(style == 1);
  GoLeftSel->SetActive(style == 1);
  GoTitle2->SetActive(style == 2);
  GoRightSel->SetActive(style == 2);
  // Both layouts draw on the same cards, so nothing placed in one carries over to the other. The
  // loop below brings back the cards that placing had hidden.
  ResetAll();
  for (PaperTitleItem* card : paperTitleList) {
    card->SetSel(false);
    card->gameObject()->SetActive(card->paperData != nullptr);
  }
}

void PanelLunWenKaiTi::OnClickAdd(int n) {
  if (!currentSel) {
    ToolsUtil::ShowLowTip("请先选择一个题目", 2);
    return;
  }
  Slot& slot = SlotOf(n);
  // Types must match exactly: type 1 fits slots 3 and 5, type 2 only slot 4. After a mismatch the
  // selection stays, so the player can try another slot.
  if (currentSel->type != slot.type) {
    ToolsUtil::ShowLowTip("颜色不符", 2);
    return;
  }
  slot.display->SetActive(true);
  slot.text->SetText(currentSel->title);
  slot.title = currentSel;
  slot.cardIndex = currentSelIndex;
  // Hidden rather than cleared, so OnClickDel can show the card again by its index.
  if (currentSelIndex >= 0 && currentSelIndex < kCards) paperTitleList[currentSelIndex]->gameObject()->SetActive(false);
  UpdateRightTotal(true);
  // Clearing the selection keeps one title from filling two slots: the next add click ends in the
  // tip until a card is selected again.
  ClearSelection();
}

void PanelLunWenKaiTi::OnClickDel(int n) {
  Slot& slot = SlotOf(n);
  if (!slot.title) return;  // an empty slot has no card to give back
  slot.display->SetActive(false);
  if (slot.cardIndex >= 0 && slot.cardIndex < kCards) paperTitleList[slot.cardIndex]->gameObject()->SetActive(true);
  slot.title = nullptr;
  slot.cardIndex = -1;
  UpdateRightTotal(true);
}

void PanelLunWenKaiTi::ResetAll() {
  for (Slot& slot : slots_) {
    slot.title = nullptr;
    slot.cardIndex = -1;
    slot.display->SetActive(false);
  }
  UpdateRightTotal(false);
  ClearSelection();
}

// With recompute set, totals_ is rebuilt from the current layout's slots. Without it, the figures
// already held are printed again and the requirement text is blanked.
void PanelLunWenKaiTi::UpdateRightTotal(bool recompute) {
  if (recompute) {
    std::vector<const PaperTitle*> filled;
    // An empty slot goes in as null, so the list has three entries in slot order even when the
    // layout is partly filled.
    for (int n = FirstSlotOfStyle(); n < FirstSlotOfStyle() + 3; ++n) filled.push_back(SlotOf(n).title);
    totals_ = ProposalRules::Totals(filled);
  }
  TxtLWenLD->SetText(FormatInt(totals_.ldScore));
  TxtLWenLJ->SetText(FormatInt(totals_.ljScore));
  TxtLWenLZ->SetText(FormatInt(totals_.lzScore));
  TxtLWenChaC->SetText(Limit(totals_.chaChong));
  if (!recompute) {
    TxtLWenDesc->SetText("");
    return;
  }
  TxtLWenDesc->SetText(totals_.requirementList);
  ScorLZXQ->SetVerticalNormalizedPosition(0);
  TxtLWenPJ->SetText(ProposalRules::Difficulty(totals_.totalScore));
}

// ---------------------------------------------------------------- refreshes

int PanelLunWenKaiTi::FreeCount() const { return ToolsUtil::LoadDataOr<int>(K::save_keyLunWenFreeCount, kFreeRefreshes); }

void PanelLunWenKaiTi::OnClickFresh() {
  const int free = FreeCount();
  if (free <= 0) {
    BtnDisFressh->SetActive(true);
    return;
  }
  // The refresh is spent before the new draw. From 3 it saves and shows 2; from 1 it saves 0 and
  // BtnDisFressh comes up. A count never saved loads as 3.
  ToolsUtil::SaveData(K::save_keyLunWenFreeCount, free - 1);
  TxtLeafCount->SetText(FormatInt(free - 1));
  BtnDisFressh->SetActive(free - 1 <= 0);
  RandomTitle();
}

void PanelLunWenKaiTi::OnClickVideo() {
  // The reward may arrive after the panel has closed or gone, hence the Ref and the isOpen check.
  // This redraw does not touch the free count.
  engine::Ref<PanelLunWenKaiTi> self(this);
  VideoManager::Instance().ShowRewardVideo(
      [self] {
        if (self && self->isOpen()) self->RandomTitle();
      },
      "论文开题刷新");
}

// ---------------------------------------------------------------- confirming

void PanelLunWenKaiTi::OnClickDone() {
  // The name below and ActionOk read all three titles of the layout, so the dialog opens only once
  // each slot is filled.
  const int first = FirstSlotOfStyle();
  for (int n = first; n < first + 3; ++n)
    if (!SlotOf(n).title) {
      ToolsUtil::ShowLowTip("请完成开题", 2);
      return;
    }
  // Layout 2 passes its slots as 4, 6, 5. ActionOk fills PData1, PData2 and PLiZi in the same
  // order, so the two must change together.
  const std::string name = style == 1 ? ProposalRules::Name(1, SlotOf(1).title->title, SlotOf(2).title->title,
                                                            SlotOf(3).title->title)
                                      : ProposalRules::Name(2, SlotOf(4).title->title, SlotOf(6).title->title,
                                                            SlotOf(5).title->title);
  PanelLunBiglAlertData dialog;
  dialog.str = "您的论文题目是《" + name + "》确定吗?";
  engine::Ref<PanelLunWenKaiTi> self(this);
  dialog.actionOk = [self] {
    if (self && self->isOpen()) self->ActionOk();
  };
  auto opened = engine::App::Current().Service<engine::PanelManager>().Open<PanelLunBiglAlert>(
      dialog, engine::PanelManager::kCommon);
  if (!opened) engine::Log::Error("thesis proposal: the confirm dialog cannot open: ", opened.status().message());
}

void PanelLunWenKaiTi::ActionOk() {
  LunWenData thesis;
  const bool one = style == 1;
  thesis.PData1 = *SlotOf(one ? 1 : 4).title;
  thesis.PData2 = *SlotOf(one ? 2 : 6).title;
  thesis.PLiZi = *SlotOf(one ? 3 : 5).title;
  // The last add or delete already computed totals_ for these slots, so the saved figures are the
  // ones on screen.
  thesis.ChaChong = totals_.chaChong;
  thesis.lunDianPoint = totals_.ldScore;
  thesis.lunJuPoint = totals_.ljScore;
  thesis.lunZhengPoint = totals_.lzScore;
  thesis.type = style;
  thesis.totalScore = totals_.totalScore;
  // Saving comes first: if it fails, the done event is not recorded and the role keeps its state.
  if (!ToolsUtil::SaveData(K::save_keyLunWenTitleData, thesis)) return;  // the player was told; stay open
  ToolsUtil::SaveEventId(kDoneEvent);
  RoleInfo role = ToolsUtil::LoadRole();
  if (role.GameTypeStaues != static_cast<int>(GameTypeStaue::DormIng)) {
    role.GameTypeStaues = static_cast<int>(GameTypeStaue::DormBefore);
    ToolsUtil::SaveRole(role);
  }
  Close();
  // Sent last, so whatever handles the check finds the thesis and the role already stored.
  Bus().Send(EventCheck{});
}

// ---------------------------------------------------------------- rules

void PanelLunWenKaiTi::RuleStep() {
  // BtnRule calls this with index 1 for the first page. Clicks on GoRule then show pages two and
  // three, and the call with index 4 matches no page and hides GoRule.
  for (int p = 0; p < 3; ++p) rulePages_[p]->SetActive(ruleStepIndex == p + 1);
  if (ruleStepIndex > 3) GoRule->SetActive(false);
  ++ruleStepIndex;
}

}  // namespace Veltric
