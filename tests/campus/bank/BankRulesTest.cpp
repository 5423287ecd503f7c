/*
 * Checks the bank's arithmetic for balances, loan instalments and talent effects, apart from any
 * panel or saved account. Balance and loan cases are tables run through parameterized tests
 * without a game fixture, while the talent test needs the rules fixture to add its talent rows.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "campus/bank/BankRules.h"
#include "tests/core/rules/RulesFixture.h"

namespace Veltric::testing {
namespace {

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
// saveRate is a percentage but bonus is a fraction: 3 and 0.02 make a yearly factor of 1.05.
struct BalanceCase {
  const char* name;
  int principal, depositTurn, now;
  float saveRate, bonus;
  int balance;
};

class BankBalance : public ::testing::TestWithParam<BalanceCase> {};

TEST_P(BankBalance, CompoundsByTheYearOfTwentyFourTurnsInFloats) {
  const BalanceCase& c = GetParam();
  // The exponent is (now - depositTurn) / 24, so turns 10 to 22 count as half a year.
  EXPECT_EQ(BankRules::Balance(c.principal, c.depositTurn, c.now, c.saveRate, c.bonus), c.balance);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BankBalance,
    ::testing::Values(BalanceCase{"TheDepositTurnAddsNothing", 1000, 10, 10, 10, 0, 1000},
                      BalanceCase{"HalfAYear", 1000, 10, 22, 10, 0, 1048},  // floor(1.1^0.5 x 1000)
                      BalanceCase{"OneYear", 1000, 10, 34, 10, 0, 1100},
                      BalanceCase{"TwoYears", 1000, 10, 58, 10, 0, 1210},
                      BalanceCase{"OneTurn", 1000, 0, 1, 3, 0, 1001},
                      BalanceCase{"TalentBonusAddsToTheRate", 1000, 0, 24, 3, 0.02f, 1050},
                      // Above 2^24 a float loses whole coins, as the bank has always counted.
                      BalanceCase{"AFloatHasNoRoomForTheLastCoin", 16777217, 0, 24, 0, 0, 16777216},
                      BalanceCase{"SaturatesAtTheSavedRange", 2000000000, 0, 240, 10, 0, INT_MAX}),
    [](const auto& info) { return std::string(info.param.name); });

// Terms 1, 2 and 3 stand for 6, 12 and 24 months, and the expected pair holds the instalment, then
// the number of instalments.
struct LoanCase {
  const char* name;
  int term;
  float rate;
  int amount;
  LoanTerms terms;
};

class BankLoan : public ::testing::TestWithParam<LoanCase> {};

TEST_P(BankLoan, InstalmentsByTerm) {
  const LoanCase& c = GetParam();
  EXPECT_EQ(BankRules::Loan(c.term, c.rate, c.amount), c.terms);
}

// The amount is split into 2, 4 or 8 parts, and each grows by the monthly rate over the whole
// term. Twelve months: 1.01^12 x 250 = 281.7, down to 281. Twenty-four months: 1.01^24 x 125 =
// 158.7, up to 159.
INSTANTIATE_TEST_SUITE_P(
    Cases, BankLoan,
    ::testing::Values(LoanCase{"SixMonthsAtOnePercent", 1, 1, 1000, {530, 2}},  // floor(1.01^6 x 500)
                      LoanCase{"TwelveMonthsAtOnePercentRoundsDown", 2, 1, 1000, {281, 4}},
                      LoanCase{"TwentyFourMonthsAtOnePercentRoundsUp", 3, 1, 1000, {159, 8}},
                      LoanCase{"TwentyFourMonthsFree", 3, 0, 1000, {125, 8}},
                      LoanCase{"TwelveMonthsFree", 2, 0, 1000, {250, 4}},
                      LoanCase{"ShippedSixMonthRate", 1, 0.5f, 5000, {2575, 2}},
                      LoanCase{"SaturatesAtTheSavedRange", 3, 100, 999999999, {INT_MAX, 8}},
                      LoanCase{"NoSuchTerm", 4, 1, 1000, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

class BankTalents : public RulesTest {};

TEST_F(BankTalents, NinetyTwoWinsOverNinetyOneAndNinetyReplacesTheLoanRate) {
  AddTalent(90, 0.2f);
  AddTalent(91, 1);
  AddTalent(92, 2);
  EXPECT_FLOAT_EQ(BankRules::DepositBonus({}), 0);
  EXPECT_FLOAT_EQ(BankRules::DepositBonus({91}), 0.01f);
  // Talent values are percentages, so 92 gives 0.02; holding 91 as well does not add up to 0.03.
  EXPECT_FLOAT_EQ(BankRules::DepositBonus({91, 92}), 0.02f);
  EXPECT_FLOAT_EQ(BankRules::LoanRate(0.5f, {}), 0.5f);
  EXPECT_FLOAT_EQ(BankRules::LoanRate(0.5f, {90}), 0.2f);
  EXPECT_FLOAT_EQ(BankRules::LoanRate(0.0f, {90}), 0.2f) << "also the video loan";
}

}  // namespace
}  // namespace Veltric::testing
