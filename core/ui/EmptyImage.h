#pragma once

#include "engine/ui/Graphic.h"

namespace Veltric {

// Draws nothing but takes touches, so a layout can make any area tappable.
class EmptyImage : public engine::Graphic {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<EmptyImage>(*this); }
  // Its empty mesh is built from nothing: once is enough, so a frame where nothing moved stays cheap.
  bool MeshSourceChanged() override { return source_.Changed(true) || !IsExactly<EmptyImage>(); }

 protected:
  void OnPopulateMesh(std::vector<engine::UIVertex>&) override {}

 private:
  engine::MeshSource<bool> source_;
};

}  // namespace Veltric
