#pragma once

#include "engine/scene/Component.h"

namespace Veltric {

// One card of the seven-day sign-in: day curDay, signable now when isCanSign. Days 2 and 7
// unlock a portrait's other costume, which the card then puts on and takes off.
class SignItem : public engine::Component {
 public:
  int curDay = 1;
  bool isCanSign = false;

  // The portrait whose costume day 2 or 7 unlocks, or -1 for a day of bookworm points.
  static int SkinOfDay(int day);
  // Bookworm points of a day, and the item that stands for them in the award list.
  static int PointsOfDay(int day);
  static int AwardItemOfDay(int day);

  void Bind();
  void SetDay(int day);
  void Init();
  void OnBtnItem();
  void OnBtnChange();
  void OnBtnRevert();

  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<SignItem>(*this); }

 private:
  void Show(const char* child, bool shown) const;
  void SetSkin(bool on) const;
};

}  // namespace Veltric
