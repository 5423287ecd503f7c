/*
 * Records what a request for a rewarded video sets off, as a single ordered trace of click
 * reports, callbacks, reward reports and errors. The fake server installed in SetUp writes each
 * request to the trace and answers inside the same call, by the current value of server, so a test
 * can change the answer between requests. Videos are ended by hand through ads(), except in the
 * last test, where a simulated one runs on game time. The dialog tests reach the same path through
 * taps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state/EventsStory.h"
#include "core/state/GameManager.h"
#include "core/ui/PanelToast.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/testing/UiDriver.h"
#include "engine/text/PercentEncoding.h"
#include "engine/ui/PanelManager.h"
#include "sdk/ads/LocalAdsProvider.h"
#include "startup/ads/PanelSmallVideo.h"
#include "startup/ads/RewardVideo.h"
#include "startup/ads/VideoManager.h"
#include "startup/settings/GameSettings.h"
#include "tests/core/GameHarness.h"
#include "tests/startup/ads/VideoRoad.h"

namespace Veltric {
namespace {

enum class Server { Accepts, Refuses };
// How the test ends the video. Silent raises no event, which suits a video still showing as well
// as cases where none starts.
enum class Video { Grant, CloseEarly, FailPlay, Silent };

struct AdsCase {
  const char* name;
  bool release;
  Server server;
  Video video;
  std::vector<std::string> expected;  // callbacks, reports and errors in order
  // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its
  // bytes.
  friend void PrintTo(const AdsCase& c, std::ostream* os) { *os << c.name; }
};

// The ads road against a fake game server and the ads stand-in in manual mode.
struct AdsRoad : ::testing::Test {
  testing::GameHarness h;
  engine::testing::UiDriver ui{h};
  std::vector<std::string> trace;
  Server server = Server::Accepts;

  sdk::LocalAdsProvider& ads() { return testing::LocalAds(h.app()); }

  void SetUp() override {
    h.app().bus().Listen<EventVideoError>([this](const EventVideoError&) { trace.push_back("videoError"); });
    ASSERT_NO_FATAL_FAILURE(testing::StartVideoRoad(h, true, [this](const std::string& url, HttpManager::Done done) {
      // Cuts off the first 21 characters, the address before the path, and everything from the
      // question mark on. With the mark at index 42, 42 - 21 = 21 characters stay:
      // /v1/ad/behavior/click. A base address of another length needs another number here.
      std::string path = url.substr(21, url.find('?') - 21);
      std::string kind = path == "/v1/ad/behavior/click" ? "click" : path == "/v1/ad/behavior/reward" ? "reward" : path;
      // Takes all that follows "position=", which is 9 characters long, so it must be the last
      // parameter. The value stays percent-encoded.
      std::string position = url.substr(url.rfind("position=") + 9);
      // Written before done runs, so a request stands ahead of everything its answer causes.
      trace.push_back(kind + " " + position);
      // A refusal also has status 200; errno in the body tells the two apart.
      done({.status = 200, .body = server == Server::Accepts ? R"({"errno":1,"data":{}})" : R"({"errno":0,"msg":"今日次数已用完"})"});
    }));
  }
  BackFunc Reward() {
    return [this] { trace.push_back("callback"); };
  }
};

class AdsModes : public AdsRoad, public ::testing::WithParamInterface<AdsCase> {};

TEST_P(AdsModes, CallbackReportsAndTheirOrder) {
  const AdsCase& c = GetParam();
  // With false the callback runs at once and nothing is sent, as the first case expects.
  GameManager::Instance().IsProdect = c.release;
  server = c.server;
  VideoManager::Instance().ShowRewardVideo(Reward(), "幸运转盘");
  switch (c.video) {
    case Video::Grant: ads().Grant(); break;
    case Video::CloseEarly: ads().CloseEarly(); break;
    case Video::FailPlay: ads().FailPlay(); break;
    case Video::Silent: break;
  }
  // A repeated or late reward event grants nothing more.
  if (c.video != Video::Silent) ads().RaiseReward(RewardVideo::mPlacementId_rewardvideo_all);
  const std::string encoded = engine::text::PercentEncode("幸运转盘");
  std::vector<std::string> expected;
  // The table names only the kind of a report: click becomes click plus the encoded reason, while
  // callback and videoError stay as they are.
  for (const std::string& e : c.expected) expected.push_back(e == "click" || e == "reward" ? e + " " + encoded : e);
  EXPECT_EQ(trace, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, AdsModes,
    ::testing::Values(AdsCase{"DevelopmentRunsAtOnceWithoutTraffic", false, Server::Accepts, Video::Silent, {"callback"}},
                      AdsCase{"WatchedToTheEnd", true, Server::Accepts, Video::Grant, {"click", "callback", "reward"}},
                      AdsCase{"PendingWhileTheVideoShows", true, Server::Accepts, Video::Silent, {"click"}},
                      AdsCase{"ClickRefused", true, Server::Refuses, Video::Silent, {"click"}},
                      AdsCase{"ClosedBeforeTheReward", true, Server::Accepts, Video::CloseEarly, {"click"}},
                      AdsCase{"PlayFails", true, Server::Accepts, Video::FailPlay, {"click", "videoError"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsRoad, APendingVideoIsVisibleAndTheRefusalIsAToast) {
  VideoManager::Instance().ShowRewardVideo(Reward(), "超市刷新");
  EXPECT_TRUE(RewardVideo::Instance().pending());
  EXPECT_EQ(ads().showing(), RewardVideo::mPlacementId_rewardvideo_all);
  ads().Grant();
  EXPECT_FALSE(RewardVideo::Instance().pending());

  server = Server::Refuses;
  VideoManager::Instance().ShowRewardVideo(Reward(), "超市刷新");
  // A refused click starts no video.
  EXPECT_TRUE(ads().showing().empty());
  auto* toast = h.app().Service<engine::PanelManager>().Get<PanelToast>();
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->data().str, "今日次数已用完");
  EXPECT_EQ(toast->data().type, 1);
}

TEST_F(AdsRoad, ALaterRequestReplacesTheEarlierOneAndReportsItsOwnReason) {
  ads().behaviour.manual = true;
  server = Server::Refuses;
  VideoManager::Instance().ShowRewardVideo([this] { trace.push_back("first"); }, "锁定特征");
  server = Server::Accepts;
  VideoManager::Instance().ShowRewardVideo(Reward(), "幸运转盘");
  ads().Grant();
  // Two clicks, one callback and one reward report make 4, which leaves no room for "first".
  ASSERT_EQ(trace.size(), 4u);
  EXPECT_EQ(trace[2], "callback");
  EXPECT_EQ(trace[3], "reward " + engine::text::PercentEncode("幸运转盘"));
}

TEST_F(AdsRoad, OfferDialogWatchClosesAtOnceAndCloseGrantsNothing) {
  auto& panels = h.app().Service<engine::PanelManager>();
  ASSERT_TRUE(panels.Open<PanelSmallVideo>(PanelSmallVideoData{"<color=#333333>观看视频获得</color>", Reward(), "视频免息贷款"},
                                           engine::PanelManager::kCommon));
  ASSERT_TRUE(ui.Tap("UIRoot/Common/PanelSmallVideo/Frame/BtnCloseVideo"));
  EXPECT_FALSE(panels.IsOpen<PanelSmallVideo>());
  EXPECT_TRUE(trace.empty());
  h.Step();

  ASSERT_TRUE(panels.Open<PanelSmallVideo>(PanelSmallVideoData{"看视频", Reward(), "视频免息贷款"}, engine::PanelManager::kCommon));
  EXPECT_EQ(ui.Text("UIRoot/Common/PanelSmallVideo/Frame/TxtVideoDesc"), "看视频");
  ASSERT_TRUE(ui.Tap("UIRoot/Common/PanelSmallVideo/Frame/BtnCommonVideo"));
  EXPECT_FALSE(panels.IsOpen<PanelSmallVideo>());
  ads().Grant();
  // Click, callback and reward report; the dialog was already closed when the video ended.
  EXPECT_EQ(trace.size(), 3u);
}

TEST_F(AdsRoad, OfferDialogMaskOutsideTheFrameClosesWithAClickAndGrantsNothing) {
  GameManager::Instance().IsProdect = false;  // a grant would run at once
  auto& panels = h.app().Service<engine::PanelManager>();
  ASSERT_TRUE(panels.Open<PanelSmallVideo>(PanelSmallVideoData{"看视频", Reward(), "视频免息贷款"}, engine::PanelManager::kCommon));
  engine::GameObject* mask = h.Find("UIRoot/Common/PanelSmallVideo/BtnMask");
  ASSERT_NE(mask, nullptr);
  const engine::Rect frame = h.Find("UIRoot/Common/PanelSmallVideo/Frame")->transform().worldRect();
  const engine::Rect dimmed = mask->transform().worldRect();
  const engine::Vec2 corner{dimmed.x + 20, dimmed.y + 20};
  // Makes sure the point lies outside the frame, since a tap inside it would not test the mask.
  ASSERT_FALSE(frame.Contains(corner));
  auto& audio = h.app().Service<engine::AudioPlayer>();
  int sounds = audio.soundsPlayed();
  EXPECT_EQ(ui.TapAt(corner), mask);
  EXPECT_FALSE(panels.IsOpen<PanelSmallVideo>());
  EXPECT_EQ(audio.soundsPlayed(), sounds + 1);
  EXPECT_EQ(audio.lastSound(), "Sound/effct/btnClick");
  // Gives a grant put off to the next frame the chance to show up in the trace.
  h.Step();
  EXPECT_TRUE(trace.empty());
}

// The simulated video of a player's build: skipping grants nothing, waiting grants once.
TEST_F(AdsRoad, SimulatedVideoCountsDownAndSkippingGrantsNothing) {
  ads().behaviour.manual = false;
  ads().behaviour.videoSeconds = 2;
  VideoManager::Instance().ShowRewardVideo(Reward(), "幸运转盘");
  ASSERT_NE(h.Find("UIRoot/Pop/SdkRewardVideo"), nullptr);
  engine::testing::UiDriver driver(h);
  ASSERT_TRUE(driver.Tap("UIRoot/Pop/SdkRewardVideo/BtnSkip"));
  // 3 seconds outlast the 2-second video, so a countdown that survived the skip would have granted
  // by now.
  h.RunFor(3);
  EXPECT_EQ(trace.size(), 1u);  // the click report only

  // The second request waits until an ad is loaded again after the skip.
  ASSERT_TRUE(h.RunUntil([&] { return ads().HasAutoLoadedAd(RewardVideo::mPlacementId_rewardvideo_all); }, 1));
  VideoManager::Instance().ShowRewardVideo(Reward(), "幸运转盘");
  h.RunFor(2.5);
  EXPECT_EQ(h.Find("UIRoot/Pop/SdkRewardVideo"), nullptr);
  // The skipped video's click is still in the trace: click, click, callback, reward.
  ASSERT_EQ(trace.size(), 4u);
  EXPECT_EQ(trace[2], "callback");
}

}  // namespace
}  // namespace Veltric
