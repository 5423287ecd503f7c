/*
 * Runs three display components on objects under the UI root's common node and checks what they
 * leave behind: a position for CamerShake, vertex offsets for TextSpacing and the Image's current
 * sprite for UGUISpriteAnimation. Time passes only through the harness's Step and RunFor calls, so
 * each expectation follows from the seconds fed in before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/CamerShake.h"
#include "core/ui/TextSpacing.h"
#include "core/ui/UGUISpriteAnimation.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRoot.h"

namespace Veltric {
namespace {

TEST(CamerShakeTest, ShakesAroundTheOriginAndReturnsToItsStartAfterItsOwnFullTime) {
  engine::testing::Harness h;
  auto* o = h.app().scene().Create("Common", h.app().Service<engine::UiRoot>().common());
  o->transform().SetLocalPosition({30, 40, 0});
  auto* shake = o->AddComponent<CamerShake>();
  h.Step();
  shake->ShowCameShake();
  h.Step();
  engine::Vec3 p = o->transform().localPosition();
  // The bound is on the local position itself, not on the distance from (30, 40): during a shake
  // the object jumps to within 10 units of its parent's origin.
  EXPECT_LE(std::abs(p.x), 10);
  EXPECT_LE(std::abs(p.y), 10);
  h.RunFor(0.2);
  shake->ShowCameShake();  // stops the first, runs its own 0.4 s
  // By now 0.5 s have passed since the first call, more than one 0.4 s shake, so shaking() can
  // only be true if the second call started a full count of its own.
  h.RunFor(0.3);
  EXPECT_TRUE(shake->shaking());
  h.RunFor(0.2);
  EXPECT_FALSE(shake->shaking());
  EXPECT_EQ(o->transform().localPosition(), (engine::Vec3{30, 40, 0}));
}

// Per character (quad) of the label, how far TextSpacing moved its bottom-left corner.
std::vector<float> Moves(engine::testing::Harness& h, const std::string& text, engine::TextAnchor alignment) {
  auto* o = h.app().scene().Create("Label", h.app().Service<engine::UiRoot>().common());
  o->transform().sizeDelta = {600, 200};
  auto* label = o->AddComponent<engine::Text>();
  label->SetText(text);
  label->fontSize = 30;
  label->alignment = alignment;
  auto* spacing = o->AddComponent<TextSpacing>();
  // The same label is meshed twice, with the effect off and then on, so the difference per vertex
  // is the spacing alone.
  spacing->SetEnabled(false);
  auto plain = label->BuildMesh();
  spacing->SetEnabled(true);
  auto spaced = label->BuildMesh();
  std::vector<float> moves;
  for (size_t q = 0; q + 3 < plain.size(); q += 4) {
    moves.push_back(spaced[q].position.x - plain[q].position.x);
    // Every corner of a character moves together.
    for (int corner = 1; corner < 4; ++corner)
      EXPECT_FLOAT_EQ(spaced[q + corner].position.x - plain[q + corner].position.x, moves.back()) << text;
  }
  h.app().scene().Destroy(o);
  return moves;
}

TEST(TextSpacingTest, MovesCharactersThroughTheRealTextMesh) {
  engine::testing::Harness h;
  struct Case {
    std::string text;
    engine::TextAnchor alignment;
    std::vector<float> moves;
  };
  // The step is 5 units per character. Centred text moves back by half of characters times step:
  // for "abc" that is 3 * 5 / 2 = 7.5, so 0, 5, 10 become -7.5, -2.5, 2.5.
  const std::vector<Case> cases = {
      {"abc", engine::TextAnchor::MiddleLeft, {0, 5, 10}},
      {"abc", engine::TextAnchor::MiddleCenter, {-7.5f, -2.5f, 2.5f}},
      // Line 0 counts its line break; the second line starts again at 0.
      {"ab\ncd", engine::TextAnchor::UpperLeft, {0, 5, 10, 0, 5}},
      {"中文字", engine::TextAnchor::LowerCenter, {-7.5f, -2.5f, 2.5f}},
  };
  for (const Case& c : cases) EXPECT_EQ(Moves(h, c.text, c.alignment), c.moves) << c.text;
}

TEST(UGUISpriteAnimationTest, LoopsThroughItsFramesOrStopsOnTheLast) {
  engine::testing::Harness h;
  auto* o = h.app().scene().Create("Anim", h.app().Service<engine::UiRoot>().common());
  auto* image = o->AddComponent<engine::Image>();
  auto* anim = o->AddComponent<UGUISpriteAnimation>();
  for (int i = 0; i < 4; ++i) anim->spriteFrames.push_back(std::make_shared<engine::Sprite>(engine::Sprite{std::to_string(i)}));
  anim->loop = true;
  h.Step(0);  // its start stops it unless autoPlay
  anim->Play();
  std::vector<int> seen;
  // The cap of 40 steps makes a stuck animation fail the comparison below instead of looping
  // forever. A frame is noted only when it differs from the last one noted, and the first one seen
  // after a step is 1, not 0.
  for (int step = 0; step < 40 && seen.size() < 6; ++step) {
    h.Step(0.05);
    int f = std::stoi(image->sprite() ? image->sprite()->name : "0");
    if (image->sprite() && (seen.empty() || seen.back() != f)) seen.push_back(f);
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 0, 1, 2}));
  anim->loop = false;
  anim->Rewind();
  h.RunFor(2, 0.05);
  EXPECT_EQ(anim->currentFrame(), 3);
  EXPECT_FALSE(anim->isPlaying);
}

TEST(UGUISpriteAnimationTest, KeepsPlayingSafelyWhenItsImageIsRemoved) {
  engine::testing::Harness h;
  auto* o = h.app().scene().Create("Anim", h.app().Service<engine::UiRoot>().common());
  auto* image = o->AddComponent<engine::Image>();
  auto* anim = o->AddComponent<UGUISpriteAnimation>();
  for (int i = 0; i < 2; ++i) anim->spriteFrames.push_back(std::make_shared<engine::Sprite>(engine::Sprite{std::to_string(i)}));
  anim->loop = true;
  h.Step(0);
  anim->Play();
  // Only the Image component goes; the object and its animation live on and must keep stepping
  // without a target.
  h.app().scene().Destroy(image);
  h.RunFor(1, 0.05);
  EXPECT_TRUE(anim->isPlaying);
}

}  // namespace
}  // namespace Veltric
