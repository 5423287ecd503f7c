#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawListBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRoot.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine {
namespace {

// A small screen: a panel with a canvas group holding a masked frame with a picture and a label,
// a second label beside it, and an image that starts hidden.
struct Screen {
  GameObject* panel;
  GameObject* frame;
  GameObject* picture;
  GameObject* label;
  GameObject* side;
  GameObject* hidden;
  Image* frameImage;
  Image* pictureImage;
  Text* labelText;
  CanvasGroup* group;
  Mask* mask;

  explicit Screen(testing::Harness& h) {
    Scene& scene = h.app().scene();
    GameObject* common = h.app().Service<UiRoot>().common();
    panel = scene.Create("Panel", common);
    panel->transform().sizeDelta = {800, 600};
    group = panel->AddComponent<CanvasGroup>();
    frame = scene.Create("Frame", panel);
    frame->transform().sizeDelta = {300, 200};
    frameImage = frame->AddComponent<Image>();
    mask = frame->AddComponent<Mask>();
    picture = scene.Create("Picture", frame);
    picture->transform().sizeDelta = {500, 100};
    pictureImage = picture->AddComponent<Image>();
    pictureImage->color = {1, 0, 0, 1};
    label = scene.Create("Label", frame);
    label->transform().sizeDelta = {200, 50};
    labelText = label->AddComponent<Text>();
    labelText->SetText("第一 first");
    side = scene.Create("Side", panel);
    side->transform().anchoredPosition = {300, 0};
    side->AddComponent<Text>()->SetText("旁边");
    hidden = scene.Create("Hidden", panel);
    hidden->AddComponent<Image>();
    hidden->SetActive(false);
  }
};

bool SameList(const DrawList& a, const DrawList& b, std::string& why) {
  if (a.vertices.size() != b.vertices.size()) return why = "vertex count", false;
  for (size_t i = 0; i < a.vertices.size(); ++i) {
    const UIVertex &x = a.vertices[i], &y = b.vertices[i];
    if (!(x.position == y.position) || !(x.uv == y.uv) || !(x.color == y.color)) return why = "vertex " + std::to_string(i), false;
  }
  if (a.indices != b.indices) return why = "indices", false;
  if (a.commands.size() != b.commands.size()) return why = "command count", false;
  for (size_t i = 0; i < a.commands.size(); ++i) {
    const DrawCommand &x = a.commands[i], &y = b.commands[i];
    if (x.kind != y.kind || x.texture != y.texture || x.material != y.material || !(x.uvOffset == y.uvOffset) ||
        x.firstIndex != y.firstIndex || x.indexCount != y.indexCount || x.stencilRef != y.stencilRef ||
        x.stencilInverted != y.stencilInverted || x.clipRect != y.clipRect)
      return why = "command " + std::to_string(i), false;
  }
  return true;
}

// What a builder that never saw the scene before makes of it.
DrawList FreshList(testing::Harness& h) {
  DrawListBuilder fresh;
  Scene& scene = h.app().scene();
  fresh.Begin(h.app().Service<UiRoot>().screenSize());
  for (size_t i = 0; i < scene.rootCount(); ++i) fresh.Add(*scene.root(i));
  fresh.End();
  return fresh.list();
}

struct Change {
  const char* name;
  std::function<void(testing::Harness&, Screen&)> apply;
};

void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

class FrameChangesTest : public ::testing::TestWithParam<Change> {};

// After a first frame, one change: the next frame's list differs from the first and equals what a
// builder made afresh draws, so nothing kept from the first frame hides the change.
TEST_P(FrameChangesTest, NextFrameShowsTheChange) {
  testing::Harness h(testing::UiFixtureOptions());
  Screen s(h);
  h.Step();
  const UiRoot& root = h.app().Service<UiRoot>();
  DrawList first = root.drawList();
  GetParam().apply(h, s);
  h.Step();
  std::string why;
  EXPECT_FALSE(SameList(root.drawList(), first, why)) << "the change does not show";
  EXPECT_TRUE(SameList(root.drawList(), FreshList(h), why)) << "differs from a fresh build at " << why;
  h.Step();  // and the frame after, with nothing new, still draws it
  EXPECT_TRUE(SameList(root.drawList(), FreshList(h), why)) << "second frame differs at " << why;
}

// The same change after a moving panel came to rest: frames that only check what the last walk
// saw, and frames that walk without keeping a record, must not hide it either.
TEST_P(FrameChangesTest, ShowsAfterAnimationAndStillFrames) {
  testing::Harness h(testing::UiFixtureOptions());
  Screen s(h);
  for (int i = 0; i < 3; ++i) {
    s.panel->transform().anchoredPosition.x += 10;
    h.Step();
  }
  for (int i = 0; i < 3; ++i) h.Step();
  const UiRoot& root = h.app().Service<UiRoot>();
  std::string why;
  ASSERT_TRUE(SameList(root.drawList(), FreshList(h), why)) << "at rest differs at " << why;
  DrawList before = root.drawList();
  GetParam().apply(h, s);
  h.Step();
  EXPECT_FALSE(SameList(root.drawList(), before, why)) << "the change does not show";
  EXPECT_TRUE(SameList(root.drawList(), FreshList(h), why)) << "differs from a fresh build at " << why;
  for (int i = 0; i < 2; ++i) h.Step();
  EXPECT_TRUE(SameList(root.drawList(), FreshList(h), why)) << "later frames differ at " << why;
}

Sprite* NewSprite() {
  static Sprite sprite{"half", Texture::White(), {0, 0, 0.5f, 0.5f}, {10, 10}};
  return &sprite;
}

INSTANTIATE_TEST_SUITE_P(
    Widgets, FrameChangesTest,
    ::testing::Values(
        Change{"Text", [](testing::Harness&, Screen& s) { s.labelText->SetText("第二 second"); }},
        Change{"FontSize", [](testing::Harness&, Screen& s) { s.labelText->fontSize = 30; }},
        Change{"Sprite", [](testing::Harness&, Screen& s) { s.pictureImage->SetSprite(std::make_shared<Sprite>(*NewSprite())); }},
        Change{"FillAmount", [](testing::Harness&, Screen& s) {
                 s.pictureImage->type = Image::Type::Filled;
                 s.pictureImage->fillAmount = 0.5f;
               }},
        Change{"Colour", [](testing::Harness&, Screen& s) { s.pictureImage->color = {0, 1, 0, 1}; }},
        Change{"StateTint", [](testing::Harness&, Screen& s) { s.labelText->stateTint = {0.5f, 0.5f, 0.5f, 1}; }},
        Change{"Size", [](testing::Harness&, Screen& s) { s.frame->transform().sizeDelta = {320, 220}; }},
        Change{"Position", [](testing::Harness&, Screen& s) { s.panel->transform().anchoredPosition = {5, 7}; }},
        Change{"Rotation", [](testing::Harness&, Screen& s) { s.picture->transform().localEulerAngles = {0, 0, 30}; }},
        Change{"Anchors", [](testing::Harness&, Screen& s) {
                 s.picture->transform().anchorMin = {0, 0};
                 s.picture->transform().anchorMax = {1, 1};
               }},
        Change{"Pivot", [](testing::Harness&, Screen& s) { s.label->transform().pivot = {0, 1}; }},
        Change{"Deactivated", [](testing::Harness&, Screen& s) { s.picture->SetActive(false); }},
        Change{"Activated", [](testing::Harness&, Screen& s) { s.hidden->SetActive(true); }},
        Change{"GraphicDisabled", [](testing::Harness&, Screen& s) { s.labelText->SetEnabled(false); }},
        Change{"Parent", [](testing::Harness&, Screen& s) { s.side->SetParent(s.frame, false); }},
        Change{"SiblingOrder", [](testing::Harness&, Screen& s) { s.picture->SetAsLastSibling(); }},
        Change{"MaskDisabled", [](testing::Harness&, Screen& s) { s.mask->SetEnabled(false); }},
        Change{"MaskGraphicHidden", [](testing::Harness&, Screen& s) { s.mask->showMaskGraphic = false; }},
        Change{"MaskAdded", [](testing::Harness&, Screen& s) { s.side->AddComponent<Mask>(); }},
        Change{"RectMaskAdded", [](testing::Harness&, Screen& s) { s.frame->AddComponent<RectMask2D>(); }},
        Change{"CanvasGroupAlpha", [](testing::Harness&, Screen& s) { s.group->alpha = 0.5f; }},
        Change{"Material", [](testing::Harness&, Screen& s) { s.pictureImage->material = Material::Grey; }},
        Change{"Destroyed", [](testing::Harness& h, Screen& s) { h.app().scene().Destroy(s.label); }},
        Change{"Instantiated", [](testing::Harness& h, Screen& s) { h.app().scene().Instantiate(*s.frame, s.panel); }},
        Change{"ScreenSize", [](testing::Harness& h, Screen&) { h.app().Service<UiRoot>().SetScreenSize({1280, 720}); }}),
    [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

// A frame in which nothing changed builds no mesh and leaves the list's buffers as they were;
// moving one object rewrites vertices only, and the indices keep their stamp, as they do when
// the list is assembled again with as many quads.
TEST(FrameReuseTest, UnchangedFramesKeepMeshesAndBuffers) {
  testing::Harness h(testing::UiFixtureOptions());
  Screen s(h);
  h.Step();
  h.Step();
  const UiRoot& root = h.app().Service<UiRoot>();
  uint64_t vertices = root.drawList().vertexStamp, indices = root.drawList().indexStamp;
  h.Step();
  EXPECT_EQ(root.meshesBuilt(), 0u);
  EXPECT_EQ(root.drawList().vertexStamp, vertices);
  EXPECT_EQ(root.drawList().indexStamp, indices);

  s.side->transform().anchoredPosition = {310, 0};
  h.Step();
  EXPECT_EQ(root.meshesBuilt(), 0u);  // a move keeps the mesh, only its placement is new
  EXPECT_NE(root.drawList().vertexStamp, vertices);
  EXPECT_EQ(root.drawList().indexStamp, indices);
  std::string why;
  EXPECT_TRUE(SameList(root.drawList(), FreshList(h), why)) << why;

  s.pictureImage->material = Material::Grey;  // a command of its own
  h.Step();
  EXPECT_EQ(root.drawList().indexStamp, indices);
  EXPECT_TRUE(SameList(root.drawList(), FreshList(h), why)) << why;
}

// Objects come and go every frame (a list refilled): what a new one draws owes nothing to the
// one whose place it takes in the builder, whether it takes it the same frame or later.
TEST(FrameReuseTest, ReplacedObjectsDrawOnlyThemselves) {
  testing::Harness h(testing::UiFixtureOptions());
  Screen s(h);
  h.Step();
  Scene& scene = h.app().scene();
  std::vector<GameObject*> rows;
  std::string why;
  for (int frame = 0; frame < 6; ++frame) {
    for (GameObject* row : rows) scene.Destroy(row);
    rows.clear();
    for (int i = 0; i < (frame % 2 ? 2 : 3); ++i) {
      GameObject* row = scene.Create("Row", s.panel);
      row->transform().anchoredPosition = {0, static_cast<float>(-40 * i - frame)};
      if ((frame + i) % 2)
        row->AddComponent<Text>()->SetText("第" + std::to_string(frame) + "行");
      else
        row->AddComponent<Image>()->color = {0.1f * static_cast<float>(i), 0.5f, 0.5f, 1};
      rows.push_back(row);
    }
    h.Step();
    EXPECT_TRUE(SameList(h.app().Service<UiRoot>().drawList(), FreshList(h), why))
        << "frame " << frame << ": " << why;
  }
}

}  // namespace
}  // namespace engine
