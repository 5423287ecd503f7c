#pragma once

#include <utility>

#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "sdk/ads/AdsProvider.h"
#include "sdk/ads/LocalAdsProvider.h"
#include "startup/ads/RewardVideo.h"
#include "startup/ads/VideoManager.h"
#include "startup/net/HttpManager.h"
#include "startup/settings/GameSettings.h"

namespace Veltric::testing {

// The ads stand-in the App runs with in tests.
inline sdk::LocalAdsProvider& LocalAds(engine::App& app) {
  return dynamic_cast<sdk::LocalAdsProvider&>(app.Service<sdk::Ads>().provider());
}

// Starts the rewarded-video road against a fake game server: the settings loaded, the stand-in
// in manual mode (the test decides when a video is watched) or playing on the virtual clock,
// every request to the server handed to `server`, the video SDK started and its first video
// loaded. Fails the test when no video loads; call it under ASSERT_NO_FATAL_FAILURE.
inline void StartVideoRoad(engine::testing::Harness& h, bool manual, HttpManager::Transport server) {
  ASSERT_TRUE(h.app().Service<GameSettings>().Load());
  LocalAds(h.app()).behaviour.manual = manual;
  auto& http = h.app().Service<HttpManager>();
  http.serverUrl = "http://127.0.0.1:8765";
  http.SetTransport(std::move(server));
  VideoManager::Instance().initSDK();
  ASSERT_TRUE(h.RunUntil([&] { return LocalAds(h.app()).HasAutoLoadedAd(RewardVideo::mPlacementId_rewardvideo_all); }, 1));
}

}  // namespace Veltric::testing
