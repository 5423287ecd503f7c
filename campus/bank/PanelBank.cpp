/*
 * Runs the bank screen: keypad presses build an amount, and the action buttons pass it to
 * BankAccount once the player confirms or has watched a video. ShowTab, SelectTerm and Redraw
 * share the two rate labels, so the order in which they run decides which rate is on show. After a
 * successful operation Changed sends the event, redraws and clears the amount. Confirmations and
 * videos answer later, so their callbacks hold a Ref to the panel and check it before use.
 */
#include "campus/bank/PanelBank.h"

#include "campus/bank/BankAccount.h"
#include "campus/map/CampusReturn.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/EventsStory.h"
#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/text/Format.h"
#include "engine/text/Numbers.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "startup/ads/PanelSmallVideo.h"

namespace Veltric {

namespace {

constexpr int kDefBank = 26;

std::string Num(std::int64_t value) { return engine::text::FormatInt(value); }
std::string Percent(float rate) { return engine::text::FormatFloat(rate) + "%"; }

}  // namespace

void PanelBank::OnInit() {
  // The pointer form of any_cast gives null instead of throwing when the open data is of another
  // type. The default data then opens the loan tab.
  const auto* given = std::any_cast<PanelBankData>(&openData());
  const PanelBankData data = given ? *given : PanelBankData{};
  bankData = ToolsUtil::GetBankData();
  // The panel still opens without a row: rates and the loan limit then count as 0.
  if (!bankData) engine::Log::Error("bank: no bank row covers turn ", ToolsUtil::LoadRole().CurrentTurn);
  TxtLiLvTip = Bind<engine::Text>("TxtLiLvTip");
  TxtLiLv = Bind<engine::Text>("TxtLiLv");
  TxtSaveMoney = Bind<engine::Text>("TxtSaveMoney");
  TxtInputMoney = Bind<engine::Text>("TxtInputMoney");
  BindButtons();
  engine::App::Current().bus().Send(EventChangeMusicAnBg{kDefBank});
  TxtInputMoney->SetText("0");
  Redraw();
  // Must come before ShowTab: it writes the monthly rate into the labels, and the deposit tab then
  // replaces that with its yearly rate.
  SelectTerm(1);
  // A term with no positive rate shows its GoDis object; without a row that is all three.
  for (int term = 1; term <= 3; ++term)
    BindObject("GoDis" + std::to_string(term))->SetActive(BankRules::TermRate(bankData, term) <= 0.0f);
  ShowTab(data.isSaveMoney ? 0 : 1);
}

void PanelBank::BindButtons() {
  for (int digit = 0; digit <= 9; ++digit)
    Bind<engine::Button>("BtnNum" + std::to_string(digit))->onClick.AddListener([this, digit] { TypeDigit(digit); });
  for (int term = 1; term <= 3; ++term)
    Bind<engine::Button>("BtnMon" + std::to_string(term))->onClick.AddListener([this, term] {
      ToolsUtil::PlayClickSound();
      SelectTerm(term);
    });
  // Connects a button to a handler that plays the click sound itself, unlike the listeners written
  // out above and below.
  auto on = [this](const char* name, void (PanelBank::*handler)()) {
    Bind<engine::Button>(name)->onClick.AddListener([this, handler] { (this->*handler)(); });
  };
  Bind<engine::Button>("BtnSave")->onClick.AddListener([this] {
    ToolsUtil::PlayClickSound();
    ShowTab(0);
  });
  Bind<engine::Button>("BtnDaiK")->onClick.AddListener([this] {
    ToolsUtil::PlayClickSound();
    // Starts the loan tab at term 1 again and puts the monthly rate back into the labels, which
    // Redraw leaves alone on that tab.
    SelectTerm(1);
    ShowTab(1);
  });
  Bind<engine::Button>("BtnClear")->onClick.AddListener([this] {
    ToolsUtil::PlayClickSound();
    ClearInput();
  });
  on("BtnDel", &PanelBank::OnClickDel);
  on("BtnCunKuan", &PanelBank::OnClickDeposit);
  on("BtnQuKuan", &PanelBank::OnClickWithdraw);
  on("BtnDaiKuan", &PanelBank::OnClickLoan);
  on("BtnDaiKuanFree", &PanelBank::OnClickFreeLoan);
  on("BtnClose", &PanelBank::OnClickClose);
}

void PanelBank::ShowTab(int tab) {
  // Set before Redraw, which picks its texts by this value. The typed amount is dropped with the
  // change of tab.
  currentSelType = tab;
  for (const char* name : {"GoCun", "GoSaveSel", "BtnCunKuan", "BtnQuKuan"}) BindObject(name)->SetActive(tab == 0);
  for (const char* name : {"GoDaiBg", "GoDaiSel", "BtnDaiKuan", "BtnDaiKuanFree"}) BindObject(name)->SetActive(tab == 1);
  ClearInput();
  Redraw();
}

void PanelBank::SelectTerm(int term) {
  selIndex = term;
  // Indexed by term, with slot 0 as filler. The names follow no common pattern, so they can't be
  // built from the number as the button names are.
  static constexpr const char* kSelected[] = {"", "GoMon1Sel", "GoMon2", "GoMon3"};
  for (int i = 1; i <= 3; ++i) {
    // The chosen term shows its highlight in place of its button, so it can't be pressed again.
    BindObject(kSelected[i])->SetActive(i == term);
    BindObject("BtnMon" + std::to_string(i))->SetActive(i != term);
  }
  TxtLiLvTip->SetText("月利率:");
  TxtLiLv->SetText(Percent(BankRules::TermRate(bankData, term)));
}

void PanelBank::Redraw() {
  currentCanGetMoney = BankAccount::Balance(bankData);
  // The loan tab stops here so that the monthly rate set by SelectTerm stays in the labels.
  if (currentSelType == 1) {
    TxtSaveMoney->SetText("可贷款:" + Num(BankAccount::LoanRoom(bankData)));
    return;
  }
  TxtSaveMoney->SetText("当前存款:" + Num(currentCanGetMoney));
  TxtLiLv->SetText(Percent(bankData ? bankData->saveRate : 0.0f));
  TxtLiLvTip->SetText("年利率:");
}

void PanelBank::TypeDigit(int digit) {
  ToolsUtil::PlayClickSound();
  // Nine digits reach at most 999999999, which fits an int. Leading zeros stay in the text and
  // count towards the nine.
  if (inputStr.size() >= kMaxDigits) return;
  inputStr += static_cast<char>('0' + digit);
  TxtInputMoney->SetText(inputStr);
  inputNum = engine::text::ParseInt(inputStr).value_or(0);
}

void PanelBank::OnClickDel() {
  ToolsUtil::PlayClickSound();
  // Removing the last digit goes through ClearInput, so the field shows 0 rather than nothing.
  // This also keeps pop_back away from an empty string.
  if (inputStr.size() <= 1) return ClearInput();
  inputStr.pop_back();
  TxtInputMoney->SetText(inputStr);
  inputNum = engine::text::ParseInt(inputStr).value_or(0);
}

void PanelBank::ClearInput() {
  inputStr.clear();
  TxtInputMoney->SetText("0");
  inputNum = 0;
}

void PanelBank::Changed() {
  engine::App::Current().bus().Send(EventRoleInfoChange{});
  Redraw();
  ClearInput();
}

// Each action asks first; the answer may come after the bank closed, and then does nothing.
void PanelBank::Ask(const char* question, std::string (*operation)(PanelBank&, int)) {
  ToolsUtil::PlayClickSound();
  if (inputNum < 1) return;
  // Copied now, so the amount carried out is the one named in the question, whatever is typed
  // before the answer.
  const int amount = inputNum;
  engine::Ref<PanelBank> self(this);
  ToolsUtil::ShowConfirm(engine::text::Format(question, amount), true, [self, amount, operation] {
    if (!self || !self->isOpen()) return;
    const std::string refusal = operation(*self, amount);
    if (!refusal.empty()) return ToolsUtil::ShowLowTip(refusal, 2);
    self->Changed();
  });
}

void PanelBank::OnClickDeposit() {
  Ask("真的要存款{0}元？", [](PanelBank& bank, int amount) { return BankAccount::Deposit(amount, bank.bankData); });
}

void PanelBank::OnClickWithdraw() {
  Ask("真的要取{0}元？", [](PanelBank& bank, int amount) { return BankAccount::Withdraw(amount, bank.bankData); });
}

void PanelBank::OnClickLoan() {
  // The term is read when the player confirms, while the amount was fixed when the question was
  // asked.
  Ask("真的要贷款{0}元？",
      [](PanelBank& bank, int amount) { return BankAccount::TakeLoan(amount, bank.selIndex, bank.bankData, false); });
}

void PanelBank::OnClickFreeLoan() {
  ToolsUtil::PlayClickSound();
  if (inputNum <= 0) return;
  // Checked before the offer, so that no video is watched for a loan already known to be refused.
  if (const std::string refusal = BankAccount::CheckLoan(inputNum, bankData); !refusal.empty())
    return ToolsUtil::ShowLowTip(refusal, 2);
  // The amount and the term are those of the offer, whatever is typed while the video plays.
  const int amount = inputNum;
  const int term = selIndex;
  engine::Ref<PanelBank> self(this);
  PanelSmallVideoData offer{engine::text::Format("真的要<color=#333333>观看视频</color>贷款{0}元？", amount),
                            [self, amount, term] {
                              if (!self || !self->isOpen()) return;
                              // OnFreeLoanReward takes its term from selIndex, so the offer's term
                              // is put back there first.
                              self->selIndex = term;
                              self->OnFreeLoanReward(amount);
                            },
                            kVideoReason};
  if (auto opened = engine::App::Current().Service<engine::PanelManager>().Open<PanelSmallVideo>(offer, engine::PanelManager::kCommon);
      !opened)
    engine::Log::Error("bank video offer: ", opened.error());
}

void PanelBank::OnFreeLoanReward(int amount) {
  // The limits are checked again: a loan may have been taken while the video played.
  const std::string refusal = BankAccount::TakeLoan(amount, selIndex, bankData, true);
  if (!refusal.empty()) return ToolsUtil::ShowLowTip(refusal, 2);
  Changed();
}

void PanelBank::OnClickClose() {
  // A second press after closing must not run CampusReturn again.
  if (!isOpen()) return;
  ToolsUtil::PlayClickSound();
  Close();
  CampusReturn::ToMapOrTurn();
}

}  // namespace Veltric
