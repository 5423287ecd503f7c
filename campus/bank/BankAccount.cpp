/*
 * Moves coins between the role and its saved deposit and loan keys, leaving the arithmetic to
 * BankRules. A deposit is stored as a principal plus the turn it was valued at, and its interest
 * is worked out on reading. Deposit and Withdraw therefore compute the balance before Revalue
 * overwrites both keys. TakeLoan runs CheckLoan first, then stores the loan and pays it out.
 */
#include "campus/bank/BankAccount.h"

#include <cstdint>

#include "core/rules/Saturating.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/FileSaveConstKey.h"

namespace Veltric {

namespace {

using K = FileSaveConstKey;

int Key(const char* key) { return ToolsUtil::LoadDataOr<int>(key, 0); }

// Turns the interest earned so far into principal and restarts the count at this turn. A new
// principal under the old turn would earn that interest twice.
void Revalue(int principal, int turn) {
  ToolsUtil::SaveData(K::save_keyRoleBankSaveMoney, principal);
  ToolsUtil::SaveData(K::save_keyRoleBankSaveTurn, turn);
}

}  // namespace

int BankAccount::Balance(const BankData* row) {
  const RoleInfo role = ToolsUtil::LoadRole();
  return BankRules::Balance(Key(K::save_keyRoleBankSaveMoney), Key(K::save_keyRoleBankSaveTurn), role.CurrentTurn,
                            row ? row->saveRate : 0.0f, BankRules::DepositBonus(role.TeZiList));
}

int BankAccount::LoanRoom(const BankData* row) {
  // Subtracts in 64 bits before clamping: a limit of 5000 with 2000 borrowed leaves 3000. Without
  // a row the limit is 0.
  return ClampToInt(std::int64_t{row ? row->loadLimit : 0} - Key(K::save_KeyRoleDaiKuanTotalMoney));
}

std::string BankAccount::Deposit(int amount, const BankData* row) {
  const int balance = Balance(row);
  RoleInfo role = ToolsUtil::LoadRole();
  if (role.Coins < amount) return kTooFewCoins;
  role.Coins = SaturatingAdd(role.Coins, -std::int64_t{amount});
  if (!ToolsUtil::SaveRole(role)) return "";
  Revalue(SaturatingAdd(balance, amount), role.CurrentTurn);
  return "";
}

std::string BankAccount::Withdraw(int amount, const BankData* row) {
  const int balance = Balance(row);
  if (balance < amount) return kTooLittleBalance;
  RoleInfo role = ToolsUtil::LoadRole();
  Revalue(SaturatingAdd(balance, -std::int64_t{amount}), role.CurrentTurn);
  role.Coins = SaturatingAdd(role.Coins, amount);
  ToolsUtil::SaveRole(role);
  return "";
}

std::string BankAccount::CheckLoan(int amount, const BankData* row) {
  if (Key(K::save_KeyRoleHuanKCount) > 0) return kLoanRunning;
  if (LoanRoom(row) < amount) return kOverLimit;
  return "";
}

std::string BankAccount::TakeLoan(int amount, int term, const BankData* row, bool interestFree) {
  if (std::string refusal = CheckLoan(amount, row); !refusal.empty()) return refusal;
  RoleInfo role = ToolsUtil::LoadRole();
  const float rate = BankRules::LoanRate(interestFree ? 0.0f : BankRules::TermRate(row, term), role.TeZiList);
  const LoanTerms terms = BankRules::Loan(term, rate, amount);
  // A term outside 1 to 3 yields no instalments, so nothing is saved or paid.
  if (terms.count == 0) return "";
  if (!ToolsUtil::SaveData(K::save_KeyRoleDaiKuanTotalMoney, amount)) return "";
  ToolsUtil::SaveData(K::save_KeyRoleDaiKuanEveryMoney, terms.instalment);
  ToolsUtil::SaveData(K::save_KeyRoleDaiKuanTurn, role.CurrentTurn);
  // CheckLoan goes by this count, so it is saved after the loan's other keys, and the coins follow
  // only once it is stored.
  if (!ToolsUtil::SaveData(K::save_KeyRoleHuanKCount, terms.count)) return "";
  role.Coins = SaturatingAdd(role.Coins, amount);
  ToolsUtil::SaveRole(role);
  return "";
}

}  // namespace Veltric
