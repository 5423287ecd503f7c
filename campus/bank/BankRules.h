#pragma once

#include <vector>

#include "core/tables/ItemRecords.h"

namespace Veltric {

// One loan's repayment: `count` instalments of `instalment` coins, one every 6 turns.
struct LoanTerms {
  int instalment = 0;
  int count = 0;
  friend bool operator==(const LoanTerms&, const LoanTerms&) = default;
};

// The bank's arithmetic. Rates and balances are worked in 32-bit floats, step by step, as the
// bank has always counted them; every result is kept inside the 32-bit range of the saved keys.
class BankRules {
 public:
  static constexpr int kTermMonths[] = {0, 6, 12, 24};

  // The deposit balance at turn `now` of `principal` valued at `depositTurn`: compound interest
  // by the year of 24 turns at saveRate percent plus the talent bonus (a fraction).
  static int Balance(int principal, int depositTurn, int now, float saveRate, float bonus);
  // Talent 92's value / 100, else talent 91's, else 0.
  static float DepositBonus(const std::vector<int>& talents);
  // The monthly rate of term 1, 2 or 3 in the row (0 without a row or for another term).
  static float TermRate(const BankData* row, int term);
  // The rate a loan is charged: talent 90's value replaces the term's rate.
  static float LoanRate(float termRate, const std::vector<int>& talents);
  // Instalments of a loan of `amount` for term 1 (6 months, 2 instalments), 2 (12, 4) or
  // 3 (24, 8) at `monthlyRate` percent; the 24-month term rounds up, the others down.
  static LoanTerms Loan(int term, float monthlyRate, int amount);
};

}  // namespace Veltric
