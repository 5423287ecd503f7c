/*
 * Checks that quads added in separate calls merge into a single draw command while their state
 * matches, an unset texture counting as the white one.
 */
#include "engine/ui/DrawList.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

std::vector<UIVertex> Quad(float x) {
  Color c{1, 1, 1, 1};
  return {{{x, 0}, {0, 1}, c}, {{x, 1}, {0, 0}, c}, {{x + 1, 1}, {1, 0}, c}, {{x + 1, 0}, {1, 1}, c}};
}

TEST(DrawListTest, UntexturedQuadsInOneStateShareOneCommand) {
  DrawList list;
  list.AddQuads(Quad(0), DrawCommand{});
  list.AddQuads(Quad(2), DrawCommand{});
  DrawCommand white;
  white.texture = Texture::White();
  list.AddQuads(Quad(4), white);  // the same white pixel, named
  ASSERT_EQ(list.commands.size(), 1u);
  EXPECT_EQ(list.commands[0].texture, Texture::White());
  // Three quads of two triangles: 3 * 6 = 18 indices.
  EXPECT_EQ(list.commands[0].indexCount, 18u);
}

}  // namespace
}  // namespace engine
