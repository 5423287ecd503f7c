#pragma once

#include <string>

#include "campus/bank/BankRules.h"

namespace Veltric {

// The role's deposit and loan in the save store. Each operation loads what it needs, changes it
// and saves it at once; a refusal changes nothing and returns the toast text ("" when done).
// Where one step moves money between the role and the bank, the side that takes from the
// player is saved first, so a kill in between never leaves money without its cover.
class BankAccount {
 public:
  static constexpr const char* kTooFewCoins = "金钱不足";
  static constexpr const char* kTooLittleBalance = "可取余额不足";
  static constexpr const char* kLoanRunning = "有尚未还清的贷款";
  static constexpr const char* kOverLimit = "贷款金额超出上限";

  // The deposit balance now, with interest since the deposit turn.
  static int Balance(const BankData* row);
  // The limit minus what the running loan borrowed.
  static int LoanRoom(const BankData* row);

  static std::string Deposit(int amount, const BankData* row);
  static std::string Withdraw(int amount, const BankData* row);
  // The two refusals every loan checks first.
  static std::string CheckLoan(int amount, const BankData* row);
  // A loan for term 1 to 3; interestFree is the video loan (talent 90's rate still applies).
  static std::string TakeLoan(int amount, int term, const BankData* row, bool interestFree);
};

}  // namespace Veltric
