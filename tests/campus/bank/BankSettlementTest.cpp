/*
 * Runs loans of each term through the turn settlements and checks on which turns the bank
 * collects, and that the full limit returns afterwards. One bank row replaces the table, so the
 * instalments follow from its 1% rates.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "campus/bank/BankAccount.h"
#include "tests/turnloop/settlement/SettlementFixture.h"

namespace Veltric::testing {
namespace {

using Lines = std::vector<std::string>;

// paidAt lists the turns on which an instalment is due, so its length is also the number of
// instalments.
struct TermCase {
  const char* name;
  int term;
  int instalment;
  std::vector<int> paidAt;
};

class BankThroughTheSettlement : public SettlementTest, public ::testing::WithParamInterface<TermCase> {};

// A loan taken on turn 5 is repaid by the settlements every 6 turns after, until the bank
// lends the full limit again.
TEST_P(BankThroughTheSettlement, InstalmentsFallDueEverySixTurns) {
  const TermCase& c = GetParam();
  BankData row;
  row.EndTurn = 92, row.loanRate6m = 1, row.loanRate12m = 1, row.loanRate24m = 1, row.loadLimit = 5000;
  Gm().bankData = {row};
  AtTurn(5);
  EditRole([](RoleInfo& r) { r.Coins = 0; });
  ASSERT_EQ(BankAccount::TakeLoan(1000, c.term, &row, false), "");
  EXPECT_EQ(Role().Coins, 1000);
  EXPECT_EQ(BankAccount::LoanRoom(&row), 4000);

  std::vector<int> paid;
  // Running to 60 passes the last due turn, 53, and also turn 59, where a ninth instalment would
  // fall.
  for (int turn = 5; turn <= 60; ++turn) {
    AtTurn(turn);
    Save(K::save_keyTurnProcessDone, false);
    const Lines lines = Settle();
    // The whole list must match, so a turn counts as paid when the instalment is its sole line.
    if (lines == Lines{"偿还了" + std::to_string(c.instalment) + "元银行贷款"}) paid.push_back(turn);
    panels().Close<PanelProcessing>();
    h.Step();
  }
  EXPECT_EQ(paid, c.paidAt);
  // Repayment may push coins below zero: 1000 - 2 x 530 = -60 for the six-month loan.
  EXPECT_EQ(Role().Coins, 1000 - std::int64_t{c.instalment} * static_cast<std::int64_t>(c.paidAt.size()));
  EXPECT_EQ(BankAccount::LoanRoom(&row), 5000);
  EXPECT_EQ(BankAccount::CheckLoan(5000, &row), "");
}

INSTANTIATE_TEST_SUITE_P(Terms, BankThroughTheSettlement,
                         ::testing::Values(TermCase{"SixMonths", 1, 530, {11, 17}},
                                           TermCase{"TwelveMonths", 2, 281, {11, 17, 23, 29}},
                                           TermCase{"TwentyFourMonths", 3, 159, {11, 17, 23, 29, 35, 41, 47, 53}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Veltric::testing
