#pragma once

#include "academics/thesis/MaterialCardView.h"

namespace Veltric {

// The detail area under the material list (bottomNode): the selected material's card, grade,
// type and plagiarism rate.
class MaterialDetailView {
 public:
  void Bind(engine::GameObject* bottomNode);
  void Show(const MatChaLunData& material);

 private:
  engine::GameObject* node_ = nullptr;
  MaterialCardView card_;
  engine::Text *level_ = nullptr, *type_ = nullptr, *rate_ = nullptr;
};

}  // namespace Veltric
