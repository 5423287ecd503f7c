/*
 * Runs the library screen, where searches draw up to three cards that can be fetched into a stored
 * list. A search uses up one of the XingDongLis, fills matchData and starts Reveal, which shows
 * the cards after a second. Cards and stored rows both report a selection through
 * EventLibaryItemSel, and OnItemSelected keeps a copy in selData and moves the highlight. Fetching
 * copies the cards into the list, deleting removes the selected row, and the list is saved once,
 * when the panel closes or is destroyed.
 */
#include "academics/thesis/PanelLibiary.h"

#include "academics/thesis/MaterialRules.h"
#include "academics/thesis/PanelLunSmallAlert.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/EventsStory.h"
#include "core/state/FileSaveConstKey.h"
#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/text/Numbers.h"
#include "engine/ui/PanelManager.h"
#include "startup/ads/PanelSmallVideo.h"

namespace Veltric {

namespace {

using K = FileSaveConstKey;

engine::Bus& Bus() { return engine::App::Current().bus(); }
engine::PanelManager& Panels() { return engine::App::Current().Service<engine::PanelManager>(); }

}  // namespace

// ---------------------------------------------------------------- opening and closing

void PanelLibiary::OnInit() {
  XingDongLis = kSearches;
  maxLibCount = MaterialRules::StoreCap(ToolsUtil::LoadRole().Memorization);
  BindWidgets();
  WireButtons();
  // Registered before the list is filled, because Add selects row 0 by sending the event handled
  // here.
  Bus().Register(this, &PanelLibiary::OnItemSelected);
  for (Card& card : cards_) {
    card.button->gameObject()->SetActive(false);
    card.line->SetActive(false);
    card.frame->SetActive(false);
  }
  GoRule->SetActive(false);
  // Hidden before the stored rows are added, since selecting the first row shows this area again;
  // with no rows it stays hidden.
  bottomNode->SetActive(false);
  GoAniBg->SetActive(false);
  list_.SetCap(maxLibCount);
  list_.Add(ToolsUtil::LoadDataOr<std::vector<MatChaLunData>>(K::save_keyLibaryData, {}));
  list_.ShowCount();
  ShowSearches();
  Bus().Send(EventChangeMusicAnBg{29});
}

void PanelLibiary::OnClose() { Bus().Unregister(this, &PanelLibiary::OnItemSelected); }

// Also when the game ends with the library open.
void PanelLibiary::OnBeforeDestroy() { SaveStore(); }

void PanelLibiary::SaveStore() {
  // The close button saves first and OnBeforeDestroy asks again; the flag lets only the first call
  // write.
  if (saved_) return;
  saved_ = true;
  ToolsUtil::SaveData(K::save_keyLibaryData, list_.Materials());
}

void PanelLibiary::OnClickClose() {
  if (!isOpen()) return;
  ToolsUtil::PlayClickSound();
  SaveStore();
  Close();
  Bus().Send(EventCheck{});
}

void PanelLibiary::BindWidgets() {
  // Widget names count from 1 and cards_ from 0, so LineItem1 belongs to cards_[0].
  for (int n = 1; n <= 3; ++n) {
    Card& card = cards_[n - 1];
    const std::string s = std::to_string(n);
    card.button = Bind<engine::Button>("LineItem" + s);
    card.view = {Bind<engine::Image>("GoDefault" + s), BindObject("GoWanNeng" + s), Bind<engine::Text>("TxtLevel" + s),
                 BindObject("GoEffct" + s), Bind<engine::Text>("TxtName" + s)};
    card.frame = BindObject("GoSelItem" + s);
    card.line = BindObject("GoLineSpine" + s);
  }
  bottomNode = BindObject("bottomNode");
  detail_.Bind(bottomNode);
  BtnDelSelZl = BindObject("BtnDelSelZl");
  TxtLingPai = Bind<engine::Text>("TxtLingPai");
  GoAniBg = BindObject("GoAniBg");
  SprFill = Bind<engine::Image>("SprFill");
  TxtFillDesc = Bind<engine::Text>("TxtFillDesc");
  GoRule = BindObject("GoRule");
  rulePages_ = {BindObject("GoStepOne"), BindObject("GoStepTwo"), BindObject("GoStepThree")};
  engine::GameObject* content = BindObject("GoTranSContent");
  engine::GameObject* rowTemplate = content->Find("Item");
  // The template itself stays hidden; Add activates each clone.
  rowTemplate->SetActive(false);
  list_.Bind(content, rowTemplate, Bind<engine::Text>("TxtPaper"), [](engine::GameObject& made) {
    // A component already on the clone is reused, so the object does not end up with two.
    auto* row = made.GetComponent<LibaryItem>();
    return row ? row : made.AddComponent<LibaryItem>();
  });
}

void PanelLibiary::WireButtons() {
  auto click = [this](const std::string& name, std::function<void()> action) {
    Bind<engine::Button>(name)->onClick.AddListener([this, action] {
      // Clicks that arrive once the panel is no longer open are dropped here, for every button
      // wired this way.
      if (isOpen()) action();
    });
  };
  click("BtnGetZiLiao", [this] { OnClickFetch(); });
  click("BtnClose", [this] { OnClickClose(); });
  click("BtnChaYue", [this] { OnClickSearch(); });
  click("BtnJZCha", [this] { OnClickPrecise(); });
  click("BtnDelSelZl", [this] { OnClickDelete(); });
  click("BtnRule", [this] {
    ToolsUtil::PlayClickSound();
    // Starts at page 1 each time; RuleStep shows it and leaves the index at 2 for the next tap.
    ruleStepIndex = 1;
    RuleStep();
    GoRule->SetActive(true);
  });
  click("GoRule", [this] { RuleStep(); });
  for (int n = 1; n <= 3; ++n) click("LineItem" + std::to_string(n), [this, n] { OnClickCard(n); });
}

// ---------------------------------------------------------------- searches

void PanelLibiary::ShowSearches() { TxtLingPai->SetText(engine::text::FormatInt(std::max(0, XingDongLis))); }

void PanelLibiary::OnClickSearch() {
  ToolsUtil::PlayClickSound();
  if (XingDongLis <= 0) {
    ToolsUtil::ShowLowTip("行动次数不足", 2);
    return;
  }
  // Clears the old cards, and a selection that pointed at one of them, before the new draw
  // replaces matchData.
  ClearCards();
  --XingDongLis;
  ShowSearches();
  matchData = MaterialRules::Draw(GameManager::Instance().paperDescData, false);
  ShowCards();
}

void PanelLibiary::OnClickPrecise() {
  ToolsUtil::PlayClickSound();
  if (XingDongLis <= 0) {
    ToolsUtil::ShowLowTip("行动次数不足", 2);
    return;
  }
  // The callback may run after this panel has closed or gone, so it holds a Ref and checks it
  // before use. The search is charged in Searched, not here, so an offer that cannot open or is
  // not completed costs nothing.
  engine::Ref<PanelLibiary> self(this);
  PanelSmallVideoData offer;
  offer.str = "<color=#333333>是否播放一段视频来获取</color><color=#ff3535>高级资料</color>";
  offer.strReson = "获取高级资料";
  offer.funcBack = [self] {
    if (self && self->isOpen()) self->Searched(true);
  };
  if (auto opened = Panels().Open<PanelSmallVideo>(offer, engine::PanelManager::kCommon); !opened)
    engine::Log::Error("library: the video offer cannot open: ", opened.status().message());
}

void PanelLibiary::Searched(bool precise) {
  // The reward can arrive after the searches ran out in the meantime.
  if (XingDongLis <= 0) {
    ToolsUtil::ShowLowTip("行动次数不足", 2);
    return;
  }
  --XingDongLis;
  ShowSearches();
  ClearCards();
  // A precise search draws by weightAD instead of weight.
  matchData = MaterialRules::Draw(GameManager::Instance().paperDescData, precise);
  ShowCards();
}

void PanelLibiary::ClearCards() {
  matchData.clear();
  for (Card& card : cards_) card.button->gameObject()->SetActive(false);
  // Only a selected card loses its selection. A selected stored row is still in the list, so it
  // stays selected and can still be deleted.
  if (selIsCard_) {
    selData.reset();
    curentIndex = -1;
    selIsCard_ = false;
  }
}

void PanelLibiary::ShowCards() {
  for (Card& card : cards_) card.frame->SetActive(false);
  engine::Scheduler& coroutines = engine::App::Current().coroutines();
  // Stops a reveal still waiting from an earlier search, which would otherwise show the new cards
  // before their own second is over.
  coroutines.Stop(reveal_);
  reveal_ = coroutines.Start(Reveal(), this);
  for (size_t n = 0; n < cards_.size() && n < matchData.size(); ++n) cards_[n].view.Show(matchData[n]);
}

engine::Coroutine PanelLibiary::Reveal() {
  // The search line sweeps over the empty cards while the results come in.
  for (Card& card : cards_) card.line->SetActive(true);
  co_await engine::WaitForSeconds(1.0);
  // Only cards that hold a material show, so an empty one cannot be selected.
  for (size_t n = 0; n < cards_.size(); ++n) {
    // matchData is read after the wait, so if Fetched has emptied it meanwhile, all the cards stay
    // hidden.
    cards_[n].button->gameObject()->SetActive(n < matchData.size());
    cards_[n].line->SetActive(false);
  }
  // Cards are numbered from 1 and rows from 0; isTop true tells the receiver which count applies.
  if (!matchData.empty()) Bus().Send(EventLibaryItemSel{&matchData[0], 1, true});
  list_.Highlight(-1);
}

void PanelLibiary::OnClickCard(int n) {
  if (n < 1 || n > static_cast<int>(matchData.size())) return;
  ToolsUtil::PlayClickSound();
  Bus().Send(EventLibaryItemSel{&matchData[n - 1], n, true});
}

void PanelLibiary::OnItemSelected(const EventLibaryItemSel& e) {
  if (!e.selData) return;
  // Copied at once, because the pointer leads into matchData or a row, and either can be gone
  // before the selection is used.
  selData = *e.selData;
  curentIndex = e.Index;
  selIsCard_ = e.isTop;
  if (e.isTop) {
    for (int n = 1; n <= 3; ++n) cards_[n - 1].frame->SetActive(n == e.Index);
    // Card and row highlights exclude each other. Highlight sends nothing, so it does not lead
    // back into this handler.
    list_.Highlight(-1);
  } else {
    for (Card& card : cards_) card.frame->SetActive(false);
    list_.Highlight(e.Index);
  }
  // Deleting applies to stored rows only, so the button is hidden while a card is selected.
  BtnDelSelZl->SetActive(!e.isTop);
  detail_.Show(*selData);
}

// ---------------------------------------------------------------- fetching and deleting

void PanelLibiary::OnClickFetch() {
  ToolsUtil::PlayClickSound();
  if (matchData.empty()) {
    ToolsUtil::ShowLowTip("没有可以获取的资料", 2);
    return;
  }
  if (list_.size() >= maxLibCount) {
    ToolsUtil::ShowLowTip("不能储存更多资料了", 2);
    return;
  }
  GoAniBg->SetActive(true);
  // The cards are stored only when the fill finishes and calls Fetched; until then they stay in
  // matchData.
  fetch_.Start(this, SprFill, TxtFillDesc, "获取中......", [this] { Fetched(); });
}

void PanelLibiary::Fetched() {
  GoAniBg->SetActive(false);
  std::vector<MatChaLunData> stored;
  // Counts the cards already taken as well as the rows: with a cap of 12 and 10 rows, two of three
  // cards are stored and the third is dropped.
  for (const MatChaLunData& card : matchData)
    if (list_.size() + static_cast<int>(stored.size()) < maxLibCount) stored.push_back(card);
  // Comes after the copy into stored, since it empties matchData.
  ClearCards();
  list_.Add(stored);
}

void PanelLibiary::OnClickDelete() {
  if (!selData || selIsCard_) return;
  PanelLunSmallAlertData ask;
  ask.str = " 确认删除该段资料吗？";
  engine::Ref<PanelLibiary> self(this);
  ask.actionOk = [self] {
    // The answer may come after the panel has closed, when the list must no longer change.
    if (!self || !self->isOpen()) return;
    ToolsUtil::PlayClickSound();
    self->selData.reset();
    const int index = self->curentIndex;
    // Reset before Remove, which selects row 0 and so sets a new selection; resetting afterwards
    // would wipe it. When the last row goes, nothing is selected.
    self->curentIndex = -1;
    self->list_.Remove(index);
  };
  if (auto opened = Panels().Open<PanelLunSmallAlert>(ask, engine::PanelManager::kCommon); !opened)
    engine::Log::Error("library: the confirm dialog cannot open: ", opened.status().message());
}

// ---------------------------------------------------------------- rules

void PanelLibiary::RuleStep() {
  // Shows the page for the current step and moves on. Steps 1 to 3 each show one page; at step 4
  // no page matches and the rules are hidden.
  for (int p = 0; p < 3; ++p) rulePages_[p]->SetActive(ruleStepIndex == p + 1);
  if (ruleStepIndex > 3) GoRule->SetActive(false);
  ++ruleStepIndex;
}

}  // namespace Veltric
