/*
 * Drives the bank panel by taps and checks its texts, the role's coins and the saved account keys
 * together. SetUp puts in one bank row with round rates, turn 5 and 2000 coins, so each expected
 * amount can be worked out by hand. Most tests go through Open and then Act, which types an
 * amount, taps a button, confirms and collects the toast. Reopening the panel after a change of
 * turn is what brings the shown balance up to date.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "campus/bank/PanelBank.h"
#include "startup/ads/PanelSmallVideo.h"
#include "tests/campus/ShopsFixture.h"

namespace Veltric::testing {
namespace {

const std::string kBank = "UIRoot/Common/PanelBank/Frame/";

class PanelBankTest : public ShopsTest {
 protected:
  void SetUp() override {
    ShopsTest::SetUp();
    BankData row;
    row.startTurn = 0, row.EndTurn = 92, row.saveRate = 10, row.loanRate6m = 1, row.loanRate12m = 1,
    row.loanRate24m = 0.5f, row.loadLimit = 5000;
    Gm().bankData = {row};
    AtTurn(5);
    SetCoins(2000);
  }
  void AtTurn(int turn) {
    EditRole([turn](RoleInfo& r) { r.CurrentTurn = turn; });
  }
  // Closes a bank that is still open and lets a step pass, so the new panel starts with an empty
  // input and reads the current turn.
  void Open(bool deposit) {
    Panels().Close<PanelBank>();
    h.Step();
    auto opened = Panels().Open<PanelBank>(PanelBankData{deposit}, engine::PanelManager::kCommon);
    ASSERT_TRUE(opened) << opened.status().message();
  }
  void Type(const std::string& digits) {
    for (char d : digits) ASSERT_TRUE(ui.Tap(kBank + "Keypad/NumList/BtnNum" + std::string(1, d))) << d;
  }
  // Types the amount, taps the action and answers yes; returns the toast shown ("" when none).
  std::string Act(const std::string& amount, const char* button) {
    Type(amount);
    EXPECT_TRUE(ui.Tap(kBank + button));
    EXPECT_TRUE(Confirm());
    return DismissToasts();
  }
  std::string Shown() { return ui.Text(kBank + "TxtSaveMoney"); }
  std::string Input() { return ui.Text(kBank + "InputBox/TxtInputMoney"); }
  // A key that was never saved reads as 0, so a 0 here does not prove that anything was written.
  static int Key(const char* key) { return ToolsUtil::LoadDataOr<int>(key, 0); }
};

// The "0" of an empty input is a placeholder, replaced by the first digit, whereas a typed 0
// stays. Nine digits reach 999999999 at most, which still fits an int.
TEST_F(PanelBankTest, KeypadKeepsNineDigitsAndLeadingZeros) {
  Open(true);
  EXPECT_EQ(Input(), "0");
  Type("05");
  EXPECT_EQ(Input(), "05");
  ASSERT_TRUE(ui.Tap(kBank + "Keypad/BtnClear"));
  Type("1234567890");
  EXPECT_EQ(Input(), "123456789") << "a tenth digit changes nothing";
  ASSERT_TRUE(ui.Tap(kBank + "Keypad/BtnDel"));
  EXPECT_EQ(Input(), "12345678");
  ASSERT_TRUE(ui.Tap(kBank + "Keypad/BtnClear"));
  Type("7");
  ASSERT_TRUE(ui.Tap(kBank + "Keypad/BtnDel"));
  EXPECT_EQ(Input(), "0");
}

TEST_F(PanelBankTest, DepositEarnsCompoundInterestAndWithdrawalRevaluesIt) {
  Open(true);
  EXPECT_EQ(ui.Text(kBank + "TxtLiLvTip"), "年利率:");
  EXPECT_EQ(ui.Text(kBank + "TxtLiLv"), "10%");
  EXPECT_EQ(Act("1000", "BtnCunKuan"), "");
  EXPECT_EQ(Role().Coins, 1000);
  EXPECT_EQ(Shown(), "当前存款:1000");
  // An accepted action empties the input; otherwise these digits would join the earlier ones as
  // 1000200.
  EXPECT_EQ(Act("200", "BtnCunKuan"), "") << "same turn: no interest";
  EXPECT_EQ(Shown(), "当前存款:1200");
  AtTurn(17);
  Open(true);
  EXPECT_EQ(Shown(), "当前存款:1258");  // floor(1.1^0.5 x 1200)
  AtTurn(29);
  Open(true);
  // A full year on 1200 gives 1320. Opening the panel on turn 17 did not save the 1258 shown then,
  // since floor(1.1^0.5 x 1258) would give 1319.
  EXPECT_EQ(Shown(), "当前存款:1320");
  EXPECT_EQ(Act("320", "BtnQuKuan"), "");
  EXPECT_EQ(Shown(), "当前存款:1000");
  EXPECT_EQ(Key(K::save_keyRoleBankSaveMoney), 1000);
  // Withdrawing saves the remaining 1000 together with turn 29, so interest already counted is not
  // earned twice. Coins: 2000 - 1200 + 320 = 1120.
  EXPECT_EQ(Key(K::save_keyRoleBankSaveTurn), 29);
  EXPECT_EQ(Role().Coins, 1120);
}

struct Refusal {
  const char* name;
  bool depositTab;
  const char* button;
  const char* amount;
  const char* toast;
};

// WithParamInterface adds GetParam to a fixture that is not parameterized itself.
class PanelBankRefusal : public PanelBankTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(PanelBankRefusal, ChangesNothingAndKeepsTheAmount) {
  const Refusal& c = GetParam();
  ToolsUtil::SaveData(K::save_keyRoleBankSaveMoney, 300);
  ToolsUtil::SaveData(K::save_keyRoleBankSaveTurn, 5);
  // One instalment left is what makes a loan count as running. The 100 asked for in that case is
  // far below the limit, so the limit cannot be the cause of the refusal.
  if (std::string(c.toast) == "有尚未还清的贷款") ToolsUtil::SaveData(K::save_KeyRoleHuanKCount, 1);
  Open(c.depositTab);
  EXPECT_EQ(Act(c.amount, c.button), c.toast);
  EXPECT_EQ(Role().Coins, 2000);
  EXPECT_EQ(Key(K::save_keyRoleBankSaveMoney), 300);
  EXPECT_EQ(Key(K::save_KeyRoleDaiKuanTotalMoney), 0);
  // The typed amount survives a refusal, unlike an accepted action.
  EXPECT_EQ(Input(), c.amount);
}

// Three of the amounts lie exactly one above what is allowed: 2000 coins, a balance of 300 and a
// limit of 5000. The balance was saved on the current turn, so no interest widens it.
INSTANTIATE_TEST_SUITE_P(Cases, PanelBankRefusal,
                         ::testing::Values(Refusal{"DepositAboveTheCoins", true, "BtnCunKuan", "2001", "金钱不足"},
                                           Refusal{"WithdrawalAboveTheBalance", true, "BtnQuKuan", "301", "可取余额不足"},
                                           Refusal{"LoanWhileOneRuns", false, "BtnDaiKuan", "100", "有尚未还清的贷款"},
                                           Refusal{"LoanAboveTheLimit", false, "BtnDaiKuan", "5001", "贷款金额超出上限"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelBankTest, ALoanSavesItsKeysAndPaysTheCoins) {
  Open(false);
  EXPECT_EQ(Shown(), "可贷款:5000");
  EXPECT_EQ(ui.Text(kBank + "TxtLiLv"), "1%");
  // BtnMon3 selects the third term, 24 months, not three months.
  ASSERT_TRUE(ui.Tap(kBank + "GoDaiBg/Terms/BtnMon3"));
  EXPECT_EQ(ui.Text(kBank + "TxtLiLv"), "0.5%");
  EXPECT_EQ(Act("1000", "BtnDaiKuan"), "");
  EXPECT_EQ(Role().Coins, 3000);
  EXPECT_EQ(Key(K::save_KeyRoleDaiKuanTotalMoney), 1000);
  EXPECT_EQ(Key(K::save_KeyRoleDaiKuanEveryMoney), 141);  // ceil(1.005^24 x 125)
  EXPECT_EQ(Key(K::save_KeyRoleDaiKuanTurn), 5);
  EXPECT_EQ(Key(K::save_KeyRoleHuanKCount), 8);
  EXPECT_EQ(Shown(), "可贷款:4000");
}

TEST_F(PanelBankTest, TheVideoLoanTakesTheOfferedAmountAndChecksTheLimitsAgain) {
  Open(false);
  Type("1000");
  ASSERT_TRUE(ui.Tap(kBank + "BtnDaiKuanFree"));
  ASSERT_TRUE(Panels().IsOpen<PanelSmallVideo>());
  EXPECT_EQ(ui.Text("UIRoot/Common/PanelSmallVideo/Frame/TxtVideoDesc"), "真的要<color=#333333>观看视频</color>贷款1000元？");
  // The offer is copied out before the video panel closes, so its callback can be run by hand as
  // often as the test needs.
  const auto offer = std::any_cast<PanelSmallVideoData>(Panels().Get<PanelSmallVideo>()->openData());
  Panels().Close<PanelSmallVideo>();
  Type("9");  // typed while the video plays
  offer.funcBack();
  EXPECT_EQ(Role().Coins, 3000);
  // Without interest, 1000 over two instalments is 500 each; the 9 typed meanwhile does not change
  // the offered 1000.
  EXPECT_EQ(Key(K::save_KeyRoleDaiKuanEveryMoney), 500) << "interest-free, 6 months";
  EXPECT_EQ(Key(K::save_KeyRoleHuanKCount), 2);

  offer.funcBack();  // a second reward while the loan runs
  EXPECT_EQ(DismissToasts(), "有尚未还清的贷款");
  EXPECT_EQ(Role().Coins, 3000);

  // With no instalment left, a running loan no longer blocks the reward, so the unchanged coins
  // show that a closed bank pays nothing.
  ToolsUtil::SaveData(K::save_KeyRoleHuanKCount, 0);
  Panels().Close<PanelBank>();
  offer.funcBack();  // after the bank closed
  EXPECT_EQ(Role().Coins, 3000);
}

// Turn 5 lies in term and turn 22 in a vacation. Comparing the whole list also checks that each
// tap sends one event.
TEST_F(PanelBankTest, ClosingReturnsToTheMapInTermAndToTheTurnInVacations) {
  std::vector<std::string> sent;
  h.app().bus().Listen<EventReturnMap>([&](const EventReturnMap&) { sent.push_back("map"); });
  h.app().bus().Listen<EventCheck>([&](const EventCheck&) { sent.push_back("check"); });
  Open(true);
  ASSERT_TRUE(ui.Tap(kBank + "BtnClose"));
  AtTurn(22);
  Open(true);
  ASSERT_TRUE(ui.Tap(kBank + "BtnClose"));
  EXPECT_EQ(sent, (std::vector<std::string>{"map", "check"}));
}

}  // namespace
}  // namespace Veltric::testing
