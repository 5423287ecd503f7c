#pragma once

#include "core/state/GameEnums.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventSystem.h"

namespace Veltric {

// Reports press and release on the bus (EventButtonDown / EventButtonUp), for long-press tips.
class CommonButtonDown : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  int Index = 0;
  CommonButtonDownType downType = CommonButtonDownType::LobbyIconStatue;

  void OnPointerDown(engine::PointerEventData&) override;
  void OnPointerUp(engine::PointerEventData&) override;

  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<CommonButtonDown>(*this); }
};

}  // namespace Veltric
