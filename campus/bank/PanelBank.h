#pragma once

#include <string>
#include <string_view>

#include "campus/bank/PanelBankData.h"
#include "core/tables/ItemRecords.h"
#include "core/ui/PanelConf.h"
#include "engine/ui/Panel.h"

namespace engine {
class Text;
}

namespace Veltric {

// The bank: a deposit tab (deposit, withdraw, the balance with its interest) and a loan tab
// (6, 12 or 24 months, or interest-free for a video); amounts are typed on a keypad.
class PanelBank : public engine::Panel {
 public:
  static constexpr std::string_view kLayout = PanelConf::PanelBank;
  static constexpr int kMaxDigits = 9;
  static constexpr const char* kVideoReason = "视频免息贷款";

 protected:
  void OnInit() override;

 private:
  std::string inputStr;
  int inputNum = 0;
  const BankData* bankData = nullptr;
  int selIndex = 1;
  int currentSelType = 0;
  int currentCanGetMoney = 0;

  engine::Text* TxtLiLvTip = nullptr;
  engine::Text* TxtLiLv = nullptr;
  engine::Text* TxtSaveMoney = nullptr;
  engine::Text* TxtInputMoney = nullptr;

  void BindButtons();
  void ShowTab(int tab);
  void SelectTerm(int term);
  void Redraw();
  void TypeDigit(int digit);
  void OnClickDel();
  void ClearInput();
  void Ask(const char* question, std::string (*operation)(PanelBank&, int));
  void OnClickDeposit();
  void OnClickWithdraw();
  void OnClickLoan();
  void OnClickFreeLoan();
  void OnFreeLoanReward(int amount);
  // Saved money changed: tell the screens that show it and start a fresh amount.
  void Changed();
  void OnClickClose();
};

}  // namespace Veltric
