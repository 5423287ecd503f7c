#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/testing/Harness.h"
#include "engine/ui/UiRoot.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine {
namespace {

// Moves every character's quad right by 5 px per index, as letter spacing does.
class Shift : public Component, public IMeshModifier {
 public:
  void ModifyMesh(std::vector<UIVertex>& quads) override {
    for (size_t i = 0; i < quads.size(); ++i) quads[i].position.x += 5.0f * static_cast<float>(i / 4);
  }
};

TEST(TextMeshTest, OneQuadPerCharacterIncludingLineBreaksAndTags) {
  testing::Harness h(testing::UiFixtureOptions());
  GameObject* o = h.app().scene().Create("Label", h.app().Service<UiRoot>().common());
  o->transform().sizeDelta = {600, 200};
  auto* t = o->AddComponent<Text>();
  t->fontSize = 24;
  t->SetText("ab\n中文");
  std::vector<UIVertex> plain = t->BuildMesh();
  ASSERT_EQ(plain.size(), 5u * 4);
  // The line break's quad has no area; the second line sits lower than the first.
  EXPECT_EQ(plain[8].position.x, plain[10].position.x);
  EXPECT_LT(plain[12].position.y, plain[0].position.y);

  o->AddComponent<Shift>();
  std::vector<UIVertex> shifted = t->BuildMesh();
  ASSERT_EQ(shifted.size(), plain.size());
  for (size_t i = 0; i < plain.size(); ++i) EXPECT_FLOAT_EQ(shifted[i].position.x, plain[i].position.x + 5.0f * static_cast<float>(i / 4));

  // Tag characters keep their places in the stream (zero-size quads) and colour what follows;
  // a tag left open colours the rest.
  t->SetText("<color=#FF0000>x</color>y<color=#00FF00>z");
  std::vector<UIVertex> rich = t->BuildMesh();
  ASSERT_EQ(rich.size(), 41u * 4);
  EXPECT_EQ(rich[15 * 4].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(rich[24 * 4].color, (Color{1, 1, 1, 1}));
  EXPECT_EQ(rich[40 * 4].color, (Color{0, 1, 0, 1}));

  // The frame's draw list holds the label's quads too.
  h.Step();
  const DrawList& dl = h.app().Service<UiRoot>().drawList();
  EXPECT_EQ(dl.vertices.size(), rich.size());
}

bool SameMesh(const std::vector<UIVertex>& a, const std::vector<UIVertex>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].position != b[i].position || a[i].uv != b[i].uv || a[i].color != b[i].color) return false;
  return true;
}

// A label keeps its mesh between frames; each thing the mesh depends on, changed, shows at once
// (a kept copy included) and matches a label built afresh with the same settings.
TEST(TextMeshTest, KeptMeshFollowsEveryChange) {
  testing::Harness h(testing::UiFixtureOptions());
  GameObject* common = h.app().Service<UiRoot>().common();
  std::vector<std::pair<const char*, std::function<void(Text&)>>> changes = {
      {"text", [](Text& t) { t.SetText("中文 ab 中文 cd <color=#FF0000>红</color> 中文 ef"); }},
      {"font size", [](Text& t) { t.fontSize = 30; }},
      {"colour", [](Text& t) { t.color = {0, 0, 1, 1}; }},
      {"state tint", [](Text& t) { t.stateTint = {0.5f, 0.5f, 0.5f, 1}; }},
      {"alignment", [](Text& t) { t.alignment = TextAnchor::MiddleCenter; }},
      {"line spacing", [](Text& t) { t.lineSpacing = 1.5f; }},
      {"width", [](Text& t) { t.transform().sizeDelta = {150, 200}; }},
      {"wrap", [](Text& t) { t.wrap = false; }},
      {"rich text", [](Text& t) { t.richText = false; }},
  };
  auto label = [&](size_t applied) {
    GameObject* o = h.app().scene().Create("Label", common);
    o->transform().sizeDelta = {300, 200};
    auto* t = o->AddComponent<Text>();
    t->SetText("中文");
    for (size_t i = 0; i < applied; ++i) changes[i].second(*t);
    return t;
  };
  Text* kept = label(0);
  std::vector<UIVertex> before = kept->BuildMesh();
  for (size_t i = 0; i < changes.size(); ++i) {
    changes[i].second(*kept);
    std::vector<UIVertex> after = kept->BuildMesh();
    EXPECT_FALSE(SameMesh(after, before)) << changes[i].first;
    // Asked again, the label keeps a copy of the mesh; asked a third time, it serves that copy.
    for (int again = 0; again < 2; ++again) EXPECT_TRUE(SameMesh(kept->BuildMesh(), after)) << changes[i].first;
    EXPECT_TRUE(SameMesh(after, label(i + 1)->BuildMesh())) << changes[i].first;
    EXPECT_EQ(kept->preferredHeight(), label(i + 1)->preferredHeight()) << changes[i].first;
    before = after;
  }
}

}  // namespace
}  // namespace engine
