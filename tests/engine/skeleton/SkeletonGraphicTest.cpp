/*
 * Tests frame animations from data to picture: parsing the JSON that lists them, playing them on a
 * SkeletonGraphic, choosing an Animator state by an integer parameter, and drawing the current
 * frame. Most tests load the same small data set, start an animation and advance the harness clock
 * by hand, so the expected frame follows from the sum of the steps so far. The fixture logs
 * completions as "track:name", which lets one comparison check their number, order and source.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/Animator.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"

#include <filesystem>
#include <fstream>

#include "engine/ui/UiRoot.h"
#include "tests/engine/assets/TestImages.h"
#include "tests/engine/save/TempDir.h"
#include "engine/testing/Harness.h"

namespace {

// Frames share the duration evenly: "idle" shows each of its 4 for 0.25 s, and "hit" each of its 2
// for 0.25 s. "animation" has no frames, which the parser must accept.
const char* kData = R"({"animations": [
  {"name": "idle", "duration": 1.0, "frames": ["idle_0", "idle_1", "idle_2", "idle_3"]},
  {"name": "hit", "duration": 0.5, "frames": ["hit_0", "hit_1"]},
  {"name": "animation", "duration": 0.3}
]})";

// Each call parses afresh and returns its own copy, so a test can change the result, as the
// drawing test does with the folder, without touching another test's data.
std::shared_ptr<engine::SkeletonData> Data() {
  std::string error;
  auto data = engine::SkeletonData::Parse(kData, error);
  EXPECT_TRUE(data) << error;
  return std::make_shared<engine::SkeletonData>(*data);
}

TEST(SkeletonDataTest, RejectsMalformedDataWithAReason) {
  struct Case {
    const char* json;
    const char* reason;
  };
  const Case cases[] = {
      {"not json", "not a JSON object"},
      {R"({"anims": []})", "no \"animations\""},
      {R"({"animations": [{"duration": 1}]})", "has no name"},
      {R"({"animations": [{"name": "a", "duration": -1}]})", "duration"},
      {R"({"animations": [{"name": "a"}]})", "duration"},
      {R"({"animations": [{"name": "a", "duration": 1, "frames": [1]}]})", "frames"},
      {R"({"animations": [{"name": "a", "duration": 1}, {"name": "a", "duration": 2}]})", "twice"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(engine::SkeletonData::Parse(c.json, error)) << c.json;
    // The reason is matched as a part of the message, so the rest of the wording is free to
    // change.
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.json << " -> " << error;
  }
}

class SkeletonTest : public ::testing::Test {
 protected:
  engine::testing::Harness h;
  // Members are initialised in the order they are declared, so h has to stay above spine, which is
  // created in its scene.
  engine::SkeletonGraphic* spine = h.app().scene().Create("spine")->AddComponent<engine::SkeletonGraphic>();
  std::vector<std::string> completed;

  void SetUp() override {
    spine->SetSkeletonData(Data());
    spine->Rebuild();
    spine->AddCompleteListener([this](int track, const std::string& name) {
      completed.push_back(std::to_string(track) + ":" + name);
    });
  }
};

TEST_F(SkeletonTest, SinglePlayCompletesOnceAndRestsOnItsLastFrame) {
  ASSERT_TRUE(spine->SetAnimation(0, "hit", false, 0.1f));
  EXPECT_EQ(spine->CurrentFrame(), "hit_0");
  EXPECT_EQ(spine->MixDuration(), 0.1f);
  // 0.3 s is past the 0.25 s frame border but short of the 0.5 s end, so the frame changes and
  // nothing completes yet.
  h.Step(0.3);
  EXPECT_EQ(spine->CurrentFrame(), "hit_1");
  EXPECT_TRUE(completed.empty());
  h.Step(0.2);
  EXPECT_EQ(completed, (std::vector<std::string>{"0:hit"}));
  // Running on after the end must neither report a second completion nor clear the frame.
  h.RunFor(2);
  EXPECT_EQ(completed.size(), 1u);
  EXPECT_EQ(spine->CurrentFrame(), "hit_1");
  EXPECT_EQ(spine->CurrentAnimation(), "hit");
}

TEST_F(SkeletonTest, LoopCompletesAtEveryLoopAndFollowsTheTimeScale) {
  spine->SetAnimation(0, "idle", true);
  // Exactly 0.25 s already belongs to the second frame: a border counts for the frame that starts
  // there.
  h.Step(0.25);
  EXPECT_EQ(spine->CurrentFrame(), "idle_1");
  // The track has now run 1.25 s: it passed the end once, at 1.0, and stands 0.25 s into the
  // second loop.
  h.Step(1.0);
  EXPECT_EQ(spine->CurrentFrame(), "idle_1");  // wrapped round
  EXPECT_EQ(completed.size(), 1u);
  spine->timeScale = 0;
  h.Step(5);
  EXPECT_EQ(completed.size(), 1u);
  spine->timeScale = 2;
  // At scale 2 this one step moves the track from 1.25 to 3.25 s. It passes 2.0 and 3.0, and each
  // must be reported although both fall in the same step.
  h.Step(1.0);  // two more loops
  EXPECT_EQ(completed, (std::vector<std::string>{"0:idle", "0:idle", "0:idle"}));
}

TEST_F(SkeletonTest, ListenerMayStartTheNextAnimation) {
  // This listener is added beside the fixture's, so both hear the same completion. It replaces the
  // animation while the track is still being updated.
  spine->AddCompleteListener([this](int, const std::string& name) {
    if (name == "hit") spine->SetAnimation(0, "idle", true);
  });
  spine->SetAnimation(0, "hit", false);
  // The step ends exactly at the end of "hit", so no time is left over and "idle" stands at 0.
  h.Step(0.5);
  EXPECT_EQ(spine->CurrentAnimation(), "idle");
  EXPECT_EQ(spine->TrackTime(), 0.0f);
  EXPECT_EQ(completed, (std::vector<std::string>{"0:hit"}));
}

TEST_F(SkeletonTest, UnknownAnimationKeepsTheCurrentOneAndNewDataClearsTracks) {
  spine->SetAnimation(0, "idle", true);
  EXPECT_FALSE(spine->SetAnimation(0, "nope", true));
  EXPECT_EQ(spine->CurrentAnimation(), "idle");
  // Equal contents make no difference: setting data drops the running animation, and both names
  // read as empty.
  spine->SetSkeletonData(Data());
  EXPECT_EQ(spine->CurrentAnimation(), "");
  EXPECT_EQ(spine->CurrentFrame(), "");
}

TEST(AnimatorTest, IntegerParameterSelectsTheComicPage) {
  engine::testing::Harness h;
  auto* animator = h.app().scene().Create("manhua")->AddComponent<engine::Animator>();
  std::string error;
  ASSERT_TRUE(engine::Animator::ParseStates(R"({"states": [
    {"name": "p0", "parameter": "animanhua", "value": 0, "frames": ["m0a", "m0b"], "fps": 2},
    {"name": "p1", "parameter": "animanhua", "value": 1, "frames": ["m1"]},
    {"name": "p2", "parameter": "animanhua", "value": 2, "frames": ["m2"]},
    {"name": "p3", "parameter": "animanhua", "value": 3, "frames": ["m3a", "m3b"], "fps": 2, "loop": false}
  ]})", animator->states, error)) << error;
  // The state is chosen inside the call, so the frame can be checked before any step.
  animator->SetInteger("animanhua", 0);
  EXPECT_EQ(animator->CurrentFrame(), "m0a");
  // At 2 frames per second a frame lasts 0.5 s, so this step lands on the second one.
  h.Step(0.5);
  EXPECT_EQ(animator->CurrentFrame(), "m0b");
  // Three changes without a step between them: the last value decides the state.
  for (int page = 1; page <= 3; ++page) animator->SetInteger("animanhua", page);
  EXPECT_EQ(animator->currentState()->name, "p3");
  h.RunFor(3);
  EXPECT_EQ(animator->CurrentFrame(), "m3b");  // not looping: rests on its last frame
  animator->SetInteger("animanhua", 4);  // no such page: the last one stays
  EXPECT_EQ(animator->currentState()->name, "p3");
  EXPECT_EQ(animator->GetInteger("animanhua"), 4);
  EXPECT_FALSE(engine::Animator::ParseStates(R"({"states": [{"frames": []}]})", animator->states, error));
  EXPECT_EQ(animator->states.size(), 4u);  // a failed parse leaves the states alone
}

}  // namespace

namespace {

// The frame picture beside skeleton.json is what the UI draws; a frame without one is a flat quad.
TEST(SkeletonDrawTest, DrawsTheCurrentFramePictureFromItsFolder) {
  engine::testing::TempDir assets;
  std::filesystem::create_directories(assets.path() / "Animation/Spines/Hero");
  // The temporary stream is closed at the end of this statement, so the whole picture is on disk
  // before anything loads it. Its 4 by 2 size identifies it later.
  std::ofstream(assets.path() / "Animation/Spines/Hero/hit_0.png", std::ios::binary)
      << engine::testing::EncodePng(4, 2, engine::testing::GradientRgba(4, 2));
  engine::testing::Harness h({.assetsDir = assets.path().string()});
  auto& ui = h.app().Service<engine::UiRoot>();
  // Created under a UI node so that the UI root draws it.
  auto* spine = h.app().scene().Create("spine", ui.common())->AddComponent<engine::SkeletonGraphic>();
  auto data = Data();
  // Parse sees only the JSON text, so the folder in which to look for pictures is set by hand.
  data->folder = "Animation/Spines/Hero";
  spine->SetSkeletonData(data);
  ASSERT_TRUE(spine->SetAnimation(0, "hit", false));

  // Rebuilds the draw list and returns the texture of its last command, or null if nothing was
  // drawn.
  auto drawnTexture = [&] {
    ui.Rebuild();
    const auto& commands = ui.drawList().commands;
    return commands.empty() ? nullptr : commands.back().texture;
  };
  auto first = drawnTexture();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->width(), 4);
  EXPECT_EQ(first->height(), 2);
  h.Step(0.3);  // "hit_1" has no picture
  EXPECT_EQ(spine->CurrentFrame(), "hit_1");
  EXPECT_EQ(drawnTexture(), engine::Texture::White());
}

}  // namespace
