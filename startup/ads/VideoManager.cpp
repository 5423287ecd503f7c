/*
 * Sets up the ads SDK from the settings and routes video requests. Channel, custom data and
 * listeners are handed over before InitSDK, whose success starts RewardVideo's loading.
 */
#include "startup/ads/VideoManager.h"

#include "core/state/GameManager.h"
#include "engine/base/Log.h"
#include "sdk/ads/AdsProvider.h"
#include "startup/ads/RewardVideo.h"
#include "startup/settings/GameSettings.h"

namespace Veltric {

void VideoManager::initSDK() {
  sdk::AdsProvider& ads = app_.Service<sdk::Ads>().provider();
  const GameSettings::Ads& s = GameSettings::Get().ads();
  // Must be set before InitSDK, since LoadRwardVideo reads it to register the placement.
  RewardVideo::mPlacementId_rewardvideo_all = s.placementId;
  ads.SetChannel(s.channel);
  ads.SetCustomData({{s.appCustomKey, s.appCustomValue}});
  ads.SetPlacementCustomData(s.placementId, {{s.placementCustomKey, s.placementCustomValue}});
  ads.SetLogDebug(false);
  auto level = ads.GetGDPRLevel();
  engine::Log::Info("ads: consent level ", static_cast<int>(level), ", EU traffic ", ads.IsEUTraffic());
  engine::App* app = &app_;
  ads.GetUserLocation([app](bool inEu) {
    // Looks the provider up again when the answer arrives, as Replace may have swapped it
    // meanwhile. The consent dialog needs both an EU location and an unknown consent level.
    sdk::AdsProvider& a = app->Service<sdk::Ads>().provider();
    if (inEu && a.GetGDPRLevel() == sdk::AdsProvider::ConsentLevel::Unknown) a.ShowGDPRAuth();
  });
  ads.SetDownloadListener({[](const std::string& what) { engine::Log::Info("ads: download ", what); }});
  // The app key is a secret: handed over, never logged.
  ads.InitSDK(
      s.appId, s.appKey, [] { RewardVideo::Instance().LoadRwardVideo(); },
      [](const std::string& message) { engine::Log::Info("ads: init failed: ", message); });
}

void VideoManager::ShowRewardVideo(BackFunc func, const std::string& fromRes) {
  // IsProdect decides whether a real video is needed; without it the reward runs inside this call.
  if (GameManager::Instance().IsProdect) return RewardVideo::Instance().ShowRewardVideo(std::move(func), fromRes);
  if (func) func();
}

}  // namespace Veltric
