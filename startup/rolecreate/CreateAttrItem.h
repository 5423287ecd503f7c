#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Veltric {

// One study-attribute row of role creation: its value between the rolled floor and the cap,
// + and − buttons that spend and return free points (UI messages 3003 and 3002 to the panel),
// and press-and-hold: after Delay seconds held, one more step every frame until released.
class CreateAttrItem : public engine::Component {
 public:
  static constexpr double kDelay = 1.0;

  int attrValues = 0;
  int MaxValue = 0;
  int initValue = 0;
  int canUsePoint = 0;
  bool IsDown = false;
  bool reduceIsDown = false;
  double LastDownTime = 0;
  double reduceLastDownTime = 0;
  double Delay = kDelay;

  // Finds the row's widgets and attaches its pointer listeners; the panel calls it once.
  void Setup();
  // A rolled value, which is also the floor.
  void SetRolled(int value);
  void OnClickAdd();
  void OnClickReduce();
  void ShowValue();

  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<CreateAttrItem>(*this); }

 protected:
  void Update() override;

 private:
  engine::Image* SprFill = nullptr;
  engine::Text* TxtValue = nullptr;
  engine::Button* BtnAdd = nullptr;
  engine::Button* BtnReduce = nullptr;
};

}  // namespace Veltric
