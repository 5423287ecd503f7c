#pragma once

#include "core/tables/ItemRecords.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Veltric {

// One good of the online shop with its count in the cart; a change of count asks the panel to
// add up the cart again (EventCacalTotalPrice).
class OnLineItem {
 public:
  explicit OnLineItem(engine::GameObject* row);

  void Init(const BagConfigData& good);
  void OnClickAdd();
  void OnClickReduce();
  void UpdateCount(int n);

  int Count() const { return Count_; }
  int itemId() const { return itemId_; }
  // The line's price, val × Count, kept inside the 32-bit range.
  int prices() const { return prices_; }

 private:
  engine::GameObject* row_;
  engine::Text* TxtCount_;
  int Count_ = 0;
  int itemId_ = 0;
  int val_ = 0;
  int prices_ = 0;

  void Changed();
};

}  // namespace Veltric
