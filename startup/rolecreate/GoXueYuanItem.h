#pragma once

#include "engine/scene/Component.h"

namespace Veltric {

// A row of the college drop-down: the name and an easy, middle or hard icon. The panel fills
// it; it has no behaviour of its own.
class GoXueYuanItem : public engine::Component {
 public:
  // Shows the name and the icon of difficulty 0, 1 or 2.
  void Show(const std::string& name, int difficulty);

  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<GoXueYuanItem>(*this); }
};

}  // namespace Veltric
