/*
 * Tests tweens that move, scale, turn or reveal text on a game object over time. Each test starts
 * tweens through the manager, lets the harness run part of their duration, and compares the object
 * with the value expected at that moment. End values are mostly compared exactly, because a
 * finished tween has to land on its target, while values on the way get a tolerance. Completion
 * callbacks set flags or counters, which show whether and how often a tween completed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Time.h"
#include "engine/testing/Harness.h"
#include "engine/text/Utf.h"
#include "engine/tween/TweenManager.h"

namespace {

using engine::Vec3;

class TweenTest : public ::testing::Test {
 protected:
  engine::testing::Harness h;
  // This reference and go below both come from h, so h has to be declared first.
  engine::TweenManager& tweens = h.app().Service<engine::TweenManager>();
  engine::GameObject* go = h.app().scene().Create("piece");
};

TEST_F(TweenTest, MoveLandsExactlyOnTargetAtItsDuration) {
  // Odd values whose float lerp at 1 would not give the target back.
  go->transform().SetLocalPosition({0.1f, -0.7f, 0});
  const Vec3 to{0.3f, 650.13f, 0.2f};
  bool done = false;
  tweens.MoveLocal(go, to, 1.0f)->SetEase(engine::Ease::OutQuad).OnComplete([&] { done = true; });
  h.RunFor(0.5);
  EXPECT_FALSE(done);
  EXPECT_NE(go->transform().localPosition(), to);
  h.RunFor(0.5);
  EXPECT_TRUE(done);
  EXPECT_EQ(go->transform().localPosition(), to);
  h.RunFor(0.5);  // nothing moves it after the end
  EXPECT_EQ(go->transform().localPosition(), to);
  EXPECT_EQ(tweens.size(), 0u);
}

TEST_F(TweenTest, TimeScaleZeroHoldsScaledTweensButNotRealtimeOnes) {
  auto* other = h.app().scene().Create("clock");
  tweens.MoveLocalX(go, 100, 1);
  // SetUpdate(true) makes this tween follow real time, so it finishes while the time scale is 0.
  tweens.MoveLocalX(other, 100, 1)->SetUpdate(true);
  h.RunFor(0.5);
  float held = go->transform().localPosition().x;
  engine::Time::SetTimeScale(0);
  h.RunFor(2);
  EXPECT_EQ(go->transform().localPosition().x, held);
  EXPECT_EQ(other->transform().localPosition().x, 100);
  engine::Time::SetTimeScale(1);
  // Half a second of the scaled tween is left; the extra 0.1 s covers rounding in the summed
  // frames.
  h.RunFor(0.6);
  EXPECT_EQ(go->transform().localPosition().x, 100);
}

TEST_F(TweenTest, KillWithoutCompletingLeavesItWhereItIs) {
  bool done = false;
  auto t = tweens.MoveLocalY(go, 100, 1);
  t->OnComplete([&] { done = true; });
  h.RunFor(0.5);
  float y = go->transform().localPosition().y;
  EXPECT_GT(y, 0);
  // Kill returns how many tweens it ended. With false it neither moves the object to the target
  // nor calls the completion callback.
  EXPECT_EQ(tweens.Kill(go, false), 1);
  h.RunFor(1);
  EXPECT_EQ(go->transform().localPosition().y, y);
  EXPECT_FALSE(done);
  // The handle stays usable after the kill and reports that the tween is over.
  EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, KillCompletingJumpsToTheEndAndCompletes) {
  int done = 0;
  tweens.Scale(go, 2.0f, 1)->SetDelay(5).OnComplete([&] { ++done; });
  h.Step();
  // The tween is still in its 5 s delay and has not changed the scale yet. A completing kill must
  // still apply the end value and call back.
  tweens.Kill(go, true);
  EXPECT_EQ(go->transform().localScale, (Vec3{2, 2, 2}));
  EXPECT_EQ(done, 1);
  tweens.Kill(go, true);  // once only
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, LoopsRestartAndYoyo) {
  struct Case {
    engine::LoopType type;
    int cycles;
    float atEnd;
  };
  // A yoyo reverses each second cycle, so an even count ends at the start value and an odd one at
  // the target.
  const Case cases[] = {
      {engine::LoopType::Restart, 3, 10},
      {engine::LoopType::Yoyo, 2, 0},  // out and back
      {engine::LoopType::Yoyo, 3, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cycles);
    // Each case has to begin at 0, since the tween before may have left the object at 10.
    go->transform().SetLocalPosition({0, 0, 0});
    int done = 0;
    tweens.MoveLocalX(go, 10, 1)->SetLoops(c.cycles, c.type).OnComplete([&] { ++done; });
    h.RunFor(1.5);
    float mid = go->transform().localPosition().x;
    // Half way into the second cycle: restarted from 0 upwards, or coming back from 10.
    EXPECT_NEAR(mid, 5, 0.2);
    // Runs the rest of the cycles plus a margin of 0.1 s: for 3 cycles that is 1.6 s.
    h.RunFor(c.cycles - 1.5 + 0.1);
    EXPECT_EQ(go->transform().localPosition().x, c.atEnd);
    EXPECT_EQ(done, 1);
  }
}

TEST_F(TweenTest, EndlessYoyoReturnsAndNeverCompletes) {
  bool done = false;
  auto t = tweens.MoveLocalX(go, 10, 0.5f);
  t->SetLoops(-1, engine::LoopType::Yoyo).OnComplete([&] { done = true; });
  std::vector<float> samples;
  for (int i = 0; i < 8; ++i) {
    // One direction takes 0.5 s, so samples fall at the middle and the end of each leg. A value of
    // 5 in the middle also shows that the default ease is linear.
    h.Step(0.25);
    samples.push_back(go->transform().localPosition().x);
  }
  const float expected[] = {5, 10, 5, 0, 5, 10, 5, 0};
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(samples[i], expected[i], 1e-4) << i;
  EXPECT_FALSE(done);
  EXPECT_TRUE(t->IsActive());
}

TEST_F(TweenTest, DelayAndStartValueReadWhenTheTweenBegins) {
  tweens.MoveLocalX(go, 10, 1)->SetDelay(1);
  h.RunFor(0.5);
  go->transform().SetLocalPosition({8, 0, 0});  // moved by someone else during the delay
  // The delay ends after the first 0.5 s, and the tween starts from 8. Half a second later it is
  // half way to 10, at 9; a start value read at the call would give 5.
  h.RunFor(0.5 + 0.5);
  EXPECT_NEAR(go->transform().localPosition().x, 9, 0.1);
}

// An inactive object still has its tweens advanced and completed, while destroying the object
// drops them without calling back.
TEST_F(TweenTest, DestroyedTargetStopsSilentlyInactiveTargetKeepsGoing) {
  auto* hidden = h.app().scene().Create("hidden");
  hidden->SetActive(false);
  bool destroyedDone = false, hiddenDone = false;
  tweens.MoveLocalX(go, 10, 1)->OnComplete([&] { destroyedDone = true; });
  tweens.MoveLocalX(hidden, 10, 1)->OnComplete([&] { hiddenDone = true; });
  h.RunFor(0.5);
  h.app().scene().Destroy(go);
  h.RunFor(1);
  EXPECT_FALSE(destroyedDone);
  EXPECT_TRUE(hiddenDone);
  EXPECT_EQ(hidden->transform().localPosition().x, 10);
}

TEST_F(TweenTest, CompletionMayStartTheNextTween) {
  // The callback adds a tween to the manager while the manager is completing another. The new one
  // starts from exactly -240.
  tweens.MoveLocalX(go, -240, 0.5f)->OnComplete([&] { tweens.MoveLocalX(go, -1140, 0.5f); });
  h.RunFor(0.5);
  EXPECT_EQ(go->transform().localPosition().x, -240);
  h.RunFor(0.5);
  EXPECT_EQ(go->transform().localPosition().x, -1140);
}

TEST_F(TweenTest, PathRunsAtConstantSpeedThroughEveryPoint) {
  go->transform().SetLocalPosition({0, 0, 0});
  // Legs of 30 and 10 units: a quarter of the time lies a quarter of the way along the first leg.
  tweens.MoveLocalPath(go, {{30, 0, 0}, {30, 10, 0}}, 4);
  h.RunFor(1);
  EXPECT_NEAR(go->transform().localPosition().x, 10, 0.01);
  // After 3.5 of 4 s, 35 of the 40 units are covered: all 30 of the first leg and 5 of the second.
  h.RunFor(2.5);
  EXPECT_NEAR(go->transform().localPosition().x, 30, 0.01);
  EXPECT_NEAR(go->transform().localPosition().y, 5, 0.01);
  h.RunFor(0.5);
  EXPECT_EQ(go->transform().localPosition(), (Vec3{30, 10, 0}));
}

TEST_F(TweenTest, RotationTakesTheShortWayAndEndsOnTheGivenAngle) {
  go->transform().localEulerAngles.z = 360;
  tweens.RotateZ(go, 60, 1);
  h.RunFor(0.5);
  EXPECT_NEAR(go->transform().localEulerAngles.z, 30, 0.5);  // 360 -> 420 is the same as 0 -> 60
  h.RunFor(0.5);
  // The end angle is the 60 that was asked for, not the equivalent 420 that the turn passes
  // towards.
  EXPECT_EQ(go->transform().localEulerAngles.z, 60);
}

TEST_F(TweenTest, RotateAroundAPointMovesAndTurns) {
  go->transform().SetLocalPosition({10, 0, 0});
  tweens.RotateAround(go, {0, 0}, 90, 1);
  h.RunFor(1);
  // A quarter turn about the origin takes (10, 0) to (0, 10). Sine and cosine leave small rounding
  // errors, so the position gets a tolerance, but the angle must be exact.
  EXPECT_NEAR(go->transform().localPosition().x, 0, 1e-4);
  EXPECT_NEAR(go->transform().localPosition().y, 10, 1e-4);
  EXPECT_EQ(go->transform().localEulerAngles.z, 90);
}

TEST_F(TweenTest, TextTweenNeverShowsHalfATag) {
  // 45 UTF-16 units over 1.5 s; the emoji counts 2 units and is never cut in half.
  const std::string text = "你好<color=#FF0000>红色的字</color>再见😀end";
  std::vector<std::string> seen;
  bool done = false;
  tweens.TweenText(go, text, [&](const std::string& s) { seen.push_back(s); }, 1.0f)->OnComplete([&] { done = true; });
  h.RunFor(1.0);
  ASSERT_TRUE(done);
  EXPECT_EQ(seen.back(), text);
  size_t last = 0;
  for (const std::string& s : seen) {
    SCOPED_TRACE(s);
    size_t open = s.find("<color=#FF0000>");
    if (s.find('<') != std::string::npos) {
      // A tag is there whole and closed, with nothing of another tag between.
      ASSERT_NE(open, std::string::npos);
      // The next "<" after the opening tag must begin the closing tag, so a partly written closing
      // tag fails here.
      EXPECT_EQ(s.find('<', open + 1), s.find("</color>"));
    }
    // A character cut in the middle would come back as a replacement character and differ from s.
    EXPECT_EQ(engine::text::Utf16ToUtf8(engine::text::Utf8ToUtf16(s)), s);  // no half character
    // The text never gets shorter from one call to the next, even when a closing tag is added for
    // a partly shown section.
    EXPECT_GE(s.size(), last);
    last = s.size();
  }
}

}  // namespace
