/*
 * Works out deposit interest, loan rates and instalments from its arguments, looking up just the
 * talent values in the tables. It saves nothing. A loan's rate comes from TermRate, may be
 * replaced in LoanRate and then goes into Loan.
 */
#include "campus/bank/BankRules.h"

#include <algorithm>
#include <cmath>

#include "core/rules/Saturating.h"
#include "core/rules/ToolsUtil.h"

namespace Veltric {

namespace {

bool Has(const std::vector<int>& talents, int id) { return std::ranges::find(talents, id) != talents.end(); }

float TalentValue(int id) {
  const TalentData* talent = ToolsUtil::GetTalentDataById(id);
  return talent ? talent->values : 0.0f;
}

}  // namespace

int BankRules::Balance(int principal, int depositTurn, int now, float saveRate, float bonus) {
  // Returns before the float steps, which can't hold every integer above 16777216, so the same
  // turn gives back the exact principal.
  if (depositTurn == now) return principal;
  const float growth = 1.0f + saveRate / 100.0f + bonus;
  // At 25 percent without a bonus, 1000 after 48 turns is 1.25 squared times 1000, or 1562.5,
  // floored to 1562.
  const float years = static_cast<float>(now - depositTurn) / 24.0f;
  const float balance = std::pow(growth, years) * static_cast<float>(principal);
  return ClampToInt(double{std::floor(balance)});
}

float BankRules::DepositBonus(const std::vector<int>& talents) {
  if (Has(talents, 92)) return TalentValue(92) / 100.0f;
  if (Has(talents, 91)) return TalentValue(91) / 100.0f;
  return 0.0f;
}

float BankRules::TermRate(const BankData* row, int term) {
  if (!row) return 0.0f;
  switch (term) {
    case 1: return row->loanRate6m;
    case 2: return row->loanRate12m;
    case 3: return row->loanRate24m;
    default: return 0.0f;
  }
}

float BankRules::LoanRate(float termRate, const std::vector<int>& talents) {
  return Has(talents, 90) ? TalentValue(90) : termRate;
}

// Compounds the full amount over the full term, then splits it evenly. At rate 0, 1001 coins give
// 2 instalments of 500 for term 1 and 8 of 126 for term 3.
LoanTerms BankRules::Loan(int term, float monthlyRate, int amount) {
  const float factor = 1.0f + monthlyRate / 100.0f;
  const float total = static_cast<float>(amount);
  switch (term) {
    case 1: return {ClampToInt(double{std::floor(std::pow(factor, 6.0f) * total * 0.5f)}), 2};
    case 2: return {ClampToInt(double{std::floor(std::pow(factor, 12.0f) * total * 0.25f)}), 4};
    case 3: return {ClampToInt(double{std::ceil(std::pow(factor, 24.0f) * total * 0.125f)}), 8};
    default: return {};
  }
}

}  // namespace Veltric
