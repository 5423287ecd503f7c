#include <gtest/gtest.h>

#include "core/ui/EmptyImage.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRoot.h"

namespace Veltric {
namespace {

// A tappable area on a screen at rest: it draws nothing, builds no mesh frame after frame, and
// still takes the touch.
TEST(EmptyImageTest, DrawsNothingBuildsOnceAndStillTakesTouches) {
  engine::testing::Harness h;
  auto& root = h.app().Service<engine::UiRoot>();
  auto* area = h.app().scene().Create("Area", root.common());
  area->transform().sizeDelta = {200, 100};
  area->AddComponent<EmptyImage>();
  h.Step();
  EXPECT_EQ(root.meshesBuilt(), 1u);
  for (int i = 0; i < 3; ++i) {
    h.Step();
    EXPECT_EQ(root.meshesBuilt(), 0u) << "frame " << i;
  }
  EXPECT_TRUE(root.drawList().vertices.empty());
  engine::Vec2 centre = area->transform().LocalToScreen({0, 0});
  EXPECT_EQ(h.app().Service<engine::EventSystem>().RaycastTop(centre), area);
}

}  // namespace
}  // namespace Veltric
