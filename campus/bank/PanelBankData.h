#pragma once

namespace Veltric {

// Open data of the bank: true opens the deposit tab, false the loan tab.
struct PanelBankData {
  bool isSaveMoney = false;
};

}  // namespace Veltric
