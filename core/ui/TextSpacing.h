#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"

namespace Veltric {

// Letter spacing for the label on the same object: moves each character's vertices right by a
// share of Spacing that depends on the label's alignment, whenever its mesh is rebuilt.
class TextSpacing : public engine::Component, public engine::IMeshModifier {
 public:
  enum class HorizontalAligmentType { Left = 0, Center = 1, Right = 2 };

  // One line of text in the triangle list (6 vertices per character).
  struct LineFont {
    int StartVertexIndex;
    int EndVertexIndex;
    int VertexCount;
    LineFont(int start, int length)
        : StartVertexIndex(start), EndVertexIndex(start + 6 * length - 1), VertexCount(6 * length) {}
  };

  float Spacing = 5;

  void ModifyMesh(std::vector<engine::UIVertex>& quads) override;
  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<TextSpacing>(*this); }
};

}  // namespace Veltric
