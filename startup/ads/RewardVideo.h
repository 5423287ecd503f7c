#pragma once

#include <string>

#include "engine/app/App.h"
#include "sdk/ads/AdsProvider.h"
#include "startup/net/HttpManager.h"

namespace Veltric {

// The rewarded-video placement and its one pending request (the latest one wins). A reward runs
// the request's callback once: a second or late "rewarded" event grants nothing.
class RewardVideo : public engine::AppService {
 public:
  static inline std::string mPlacementId_rewardvideo_all;

  explicit RewardVideo(engine::App& app) : app_(app) {}
  static RewardVideo& Instance() { return engine::App::Current().Service<RewardVideo>(); }

  void LoadRwardVideo();
  void ShowRewardVideo(BackFunc func, const std::string& fromRes);

  void onAdLoad(const std::string& placementId);
  void onAdLoadFail(const std::string& placementId, const sdk::AdError& error);
  void onAdVideoStartEvent(const std::string& placementId, const sdk::AdCallbackInfo& info);
  void onAdVideoEndEvent(const std::string& placementId, const sdk::AdCallbackInfo& info);
  void onAdVideoPlayFail(const std::string& placementId, const sdk::AdError& error);
  void onAdClick(const std::string& placementId, const sdk::AdCallbackInfo& info);
  void onReward(const std::string& placementId, const sdk::AdCallbackInfo& info);
  void onAdVideoClosedEvent(const std::string& placementId, const sdk::AdCallbackInfo& info);

  bool pending() const { return static_cast<bool>(videoCallBack); }
  const std::string& reason() const { return fromReson; }

 private:
  engine::App& app_;
  BackFunc videoCallBack;
  std::string fromReson;
  bool showing_ = false;  // the server accepted the click and the video was asked for

  sdk::AdsProvider& ads() { return app_.Service<sdk::Ads>().provider(); }
};

}  // namespace Veltric
