/*
 * Carries one video request from the click report to the reward. ShowRewardVideo stores the
 * callback, waits for the server to accept the click and then shows the ad; the SDK's events come
 * back through the handlers set in LoadRwardVideo. A reward is paid only while showing_ is set and
 * a callback is stored.
 */
#include "startup/ads/RewardVideo.h"

#include "core/state/EventsStory.h"
#include "engine/base/Log.h"

namespace Veltric {

void RewardVideo::LoadRwardVideo() {
  sdk::RewardVideoListener l;
  l.onAdLoad = [this](const std::string& p) { onAdLoad(p); };
  l.onAdLoadFail = [this](const std::string& p, const sdk::AdError& e) { onAdLoadFail(p, e); };
  l.onAdVideoStart = [this](const std::string& p, const sdk::AdCallbackInfo& i) { onAdVideoStartEvent(p, i); };
  l.onAdVideoEnd = [this](const std::string& p, const sdk::AdCallbackInfo& i) { onAdVideoEndEvent(p, i); };
  l.onAdVideoPlayFail = [this](const std::string& p, const sdk::AdError& e) { onAdVideoPlayFail(p, e); };
  l.onAdClick = [this](const std::string& p, const sdk::AdCallbackInfo& i) { onAdClick(p, i); };
  l.onReward = [this](const std::string& p, const sdk::AdCallbackInfo& i) { onReward(p, i); };
  l.onAdVideoClosed = [this](const std::string& p, const sdk::AdCallbackInfo& i) { onAdVideoClosedEvent(p, i); };
  // The listener goes in before the placement is registered, so the first load result has
  // somewhere to go.
  ads().SetRewardListener(std::move(l));
  ads().AddAutoLoadPlacement(mPlacementId_rewardvideo_all);
}

void RewardVideo::ShowRewardVideo(BackFunc func, const std::string& fromRes) {
  videoCallBack = std::move(func);
  fromReson = fromRes;
  // Until the server accepts this new click, a late reward from an earlier video must not pay out
  // the callback just stored.
  showing_ = false;
  HttpManager::Instance().DoHttpRequestGetVideoClickCallBack(fromRes, [this] {
    // Set before the show, because the provider may report a play failure inside ShowAutoAd.
    // Setting it afterwards would undo the reset made by onAdVideoPlayFail.
    showing_ = true;
    ads().ShowAutoAd(mPlacementId_rewardvideo_all);
  });
}

void RewardVideo::onReward(const std::string& placementId, const sdk::AdCallbackInfo&) {
  engine::Log::Info("ads: rewarded on ", placementId);
  if (!showing_ || !videoCallBack) return;
  showing_ = false;
  // The callback is taken out and the member cleared before it runs. A repeated event then finds
  // nothing to pay, and a callback that asks for another video does not have its new request
  // wiped.
  BackFunc reward = std::move(videoCallBack);
  videoCallBack = nullptr;
  reward();
  HttpManager::Instance().DoHttpRequestGetVideoDownCallBack(fromReson);
}

void RewardVideo::onAdLoadFail(const std::string& placementId, const sdk::AdError& error) {
  app_.bus().Send(EventVideoError{});
  engine::Log::Info("ads: load failed on ", placementId, ": ", error.code, " ", error.message);
}

void RewardVideo::onAdVideoPlayFail(const std::string& placementId, const sdk::AdError& error) {
  // A reward event arriving after the failure is ignored.
  showing_ = false;
  app_.bus().Send(EventVideoError{});
  engine::Log::Info("ads: play failed on ", placementId, ": ", error.code, " ", error.message);
}

void RewardVideo::onAdLoad(const std::string& placementId) { engine::Log::Info("ads: loaded ", placementId); }
void RewardVideo::onAdVideoStartEvent(const std::string& placementId, const sdk::AdCallbackInfo&) {
  engine::Log::Info("ads: video started on ", placementId);
}
void RewardVideo::onAdVideoEndEvent(const std::string& placementId, const sdk::AdCallbackInfo&) {
  engine::Log::Info("ads: video ended on ", placementId);
}
void RewardVideo::onAdClick(const std::string& placementId, const sdk::AdCallbackInfo&) {
  engine::Log::Info("ads: clicked on ", placementId);
}
void RewardVideo::onAdVideoClosedEvent(const std::string& placementId, const sdk::AdCallbackInfo&) {
  // Closed before the reward: the request is over and grants nothing.
  showing_ = false;
  engine::Log::Info("ads: video closed on ", placementId);
}

}  // namespace Veltric
