#pragma once

#include "core/tables/TraitRecords.h"
#include "engine/scene/Component.h"

namespace Veltric {

// One perk row of the bookworm screen: the perk at its current level, with buttons to buy the
// next level and to refund the current one. The screen decides and pays (EventShuChongChange);
// the row only shows what it is told.
class ShuChongItem : public engine::Component {
 public:
  ShuChongData shuChongData;  // the row of the current level
  int level = 0;
  int type = 0;
  int effct = 0;
  int id = 0;

  void Bind();
  void Init(const ShuChongData& row, bool isInit);
  void OnClickAdd();
  void OnClickReduce();

  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ShuChongItem>(*this); }
};

}  // namespace Veltric
