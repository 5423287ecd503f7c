#pragma once

#include <optional>
#include <vector>

#include "campus/shops/ShopItem.h"
#include "engine/ui/Panel.h"

namespace engine {
class Text;
}

namespace Veltric {

// What sets one of the one-item shops apart from the others.
struct OneItemShopConfig {
  int slots = 5;
  const char* soldKey = "";
  int boughtMessage = 0;  // UI message the shop sends itself after a sale
  const char* greeting = "";
  const char* thanks = "";
  const char* nameWidget = "";
  const char* name = "";
  int quest = 0;   // daily quest counted per good bought; 0 for none
  int defRow = 0;  // music and background of the def table
};

// The family of shops that sell goods of the item table one piece per slot: the bookstore,
// the cake shop and the campus supermarket. A sold slot keeps its mark until the settlement
// empties the shop's sold list.
class PanelOneItemShop : public engine::Panel {
 public:
  static constexpr const char* kTooFewCoins = "金额不足";
  static constexpr const char* kBagFull = "物品已满";

 protected:
  virtual const OneItemShopConfig& Config() const = 0;
  // The good of each slot (none leaves the slot hidden); force is the supermarket's refresh.
  virtual std::vector<std::optional<BagConfigData>> Stock(bool force) = 0;
  // Sends the shop's own select message, whose handler calls OnSelect.
  virtual void SendSelect(const BagConfigData& good, int slot) = 0;
  virtual void RegisterSelect() = 0;
  virtual void UnregisterSelect() = 0;
  // Hands back to the turn flow once the panel has closed.
  virtual void Leave() = 0;
  virtual void OnOpened() {}

  void OnInit() override;
  void OnClose() override;
  void OnUIMessage(int id) override;

  void InitUIMessage(bool force);
  void OnSelect(const BagConfigData& good, int selectIndex);

 private:
  std::vector<ShopItem> cakeItemLits;
  std::vector<std::optional<BagConfigData>> stock_;
  bool isTwoChat = false;
  engine::Text* TxtChat = nullptr;
  engine::Text* TxtPrice = nullptr;
  engine::Text* TxtAttr = nullptr;
  engine::Text* TxtName = nullptr;

  void HideAllItem();
  void OnClickSelect(int slot);
  void OnClickBuy(int slot);
  void OnClickToDefautle();
  void OnClickClose();
};

}  // namespace Veltric
