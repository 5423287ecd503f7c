#pragma once

#include "academics/thesis/ThesisMaterialRecords.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Veltric {

// The look of a material card wherever one shows: the group's colour, the universal mark, the
// grade letter, the glow of grades A and S, and the name. Any widget may be absent.
struct MaterialCardView {
  engine::Image* colour = nullptr;
  engine::GameObject* wanNeng = nullptr;
  engine::Text* level = nullptr;
  engine::GameObject* glow = nullptr;
  engine::Text* name = nullptr;

  void Show(const MatChaLunData& material) const;
};

}  // namespace Veltric
