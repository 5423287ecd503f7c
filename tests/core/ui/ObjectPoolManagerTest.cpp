/*
 * Checks the pool's life cycle: GetObject hands out copies of a template, PutObject takes them
 * back after a delay, and copies wait in a queue found by the template's name. The counts below
 * rest on copies being made five at a time, so one GetObject on an empty queue leaves four
 * waiting.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/ui/ObjectPoolManager.h"
#include "engine/app/Time.h"
#include "engine/testing/Harness.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiRoot.h"

namespace Veltric {
namespace {

struct ObjectPoolManagerTest : ::testing::Test {
  engine::testing::Harness h;
  engine::GameObject* templ = nullptr;
  ObjectPoolManager* pool = nullptr;
  engine::GameObject* recovery = nullptr;

  void SetUp() override {
    auto& scene = h.app().scene();
    engine::GameObject* screen = scene.Create("Game", h.app().Service<engine::UiRoot>().common());
    recovery = scene.Create("Recovery", screen);
    pool = screen->AddComponent<ObjectPoolManager>();
    pool->recovery = recovery;
    templ = scene.Create("Piece");
    templ->SetActive(false);
  }
  // The time scale is static and outlives the harness, so a test that sets it to zero would
  // otherwise freeze the ones after it.
  void TearDown() override { engine::Time::SetTimeScale(1); }
};

TEST_F(ObjectPoolManagerTest, CopiesComeOutInTheOrderTheyWentInAndFiveAreMadeAtATime) {
  std::vector<engine::GameObject*> out;
  // Copies stay children of recovery even while they are out, so childCount tells how many were
  // made, not how many wait.
  for (int i = 0; i < 5; ++i) out.push_back(pool->GetObject(*templ, {float(i), 0, 0}));
  EXPECT_EQ(recovery->childCount(), 5u);
  EXPECT_EQ(out[0]->name(), "Piece");
  EXPECT_TRUE(out[0]->activeSelf());
  EXPECT_EQ(out[3]->transform().localPosition().x, 3);
  pool->GetObject(*templ, {});
  EXPECT_EQ(recovery->childCount(), 10u);  // the sixth made five more

  pool->PutObject(out[2], 0.1f);
  pool->PutObject(out[0], 0.1f);
  h.RunFor(0.2);
  EXPECT_FALSE(out[2]->activeSelf());
  // Four preloaded copies first, then the returns in the order they were handed back.
  for (int i = 0; i < 4; ++i) pool->GetObject(*templ, {});
  EXPECT_EQ(pool->GetObject(*templ, {}), out[2]);
  EXPECT_EQ(pool->GetObject(*templ, {}), out[0]);
}

TEST_F(ObjectPoolManagerTest, ASecondHandBackOfTheSameCopyIsIgnoredAndItsTweensStop) {
  engine::GameObject* piece = pool->GetObject(*templ, {});
  auto& tweens = h.app().Service<engine::TweenManager>();
  tweens.MoveLocalX(piece, 500, 2);
  pool->PutObject(piece, 0.1f);
  // Tweens stop at the moment of the hand-back, not when the delay ends; this one would have run
  // for 2 s.
  EXPECT_EQ(tweens.ActiveCount(piece), 0);
  pool->PutObject(piece, 0.1f);  // on its way back
  h.RunFor(0.2);
  pool->PutObject(piece, 0.1f);  // already queued
  h.RunFor(0.2);
  // Four copies were never taken and the piece came back once, which gives 5. A repeat that
  // counted would give 6 or more and hand the same object to two callers.
  EXPECT_EQ(pool->QueuedCount("Piece"), 5u);
  std::vector<engine::GameObject*> out;
  for (int i = 0; i < 5; ++i) out.push_back(pool->GetObject(*templ, {}));
  EXPECT_EQ(std::count(out.begin(), out.end(), piece), 1);
}

TEST_F(ObjectPoolManagerTest, HandBacksWaitWhileTheTimeScaleIsZero) {
  engine::GameObject* piece = pool->GetObject(*templ, {});
  engine::Time::SetTimeScale(0);
  pool->PutObject(piece, 0.1f);
  h.RunFor(1);
  EXPECT_TRUE(piece->activeSelf());
  engine::Time::SetTimeScale(1);
  h.RunFor(0.2);
  EXPECT_FALSE(piece->activeSelf());
  EXPECT_EQ(pool->QueuedCount("Piece"), 5u);
}

TEST_F(ObjectPoolManagerTest, AFullQueueDestroysTheCopyAfterTheDelay) {
  pool->SetMaxCount(4);
  engine::GameObject* piece = pool->GetObject(*templ, {});
  // The Ref turns false once its object is destroyed, which the raw pointer could not show.
  engine::Ref<engine::GameObject> ref(piece);
  pool->PutObject(piece, 0.1f);  // the queue holds 4: full
  h.RunFor(0.2);
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace Veltric
