#pragma once

#include <optional>

#include "core/tables/ItemRecords.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Veltric {

// One row of a one-item shop ("Item0", "Item1", ... under ItemList): the good's icon to select
// it, its sold mark, its buy button and the selection frame.
class ShopItem {
 public:
  explicit ShopItem(engine::GameObject* row);

  void Init(const BagConfigData& good, int slot);
  void UpdateHaveDone(bool sold);
  void UpdateSelectStat(bool selected);
  void SetShown(bool shown);

  engine::Button* BtnItem() const { return btnItem_; }
  engine::Button* BtnBuy() const { return btnBuy_; }
  const std::optional<BagConfigData>& configData() const { return configData_; }
  int Index() const { return index_; }
  bool isHaveDone() const { return isHaveDone_; }

 private:
  engine::GameObject* row_;
  engine::GameObject* goSelect_;
  engine::GameObject* goDone_;
  engine::Button* btnItem_;
  engine::Button* btnBuy_;
  std::optional<BagConfigData> configData_;
  int index_ = -1;
  bool isHaveDone_ = false;
};

}  // namespace Veltric
