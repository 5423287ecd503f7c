/*
 * Simulates the rewarded-video SDK inside the game. Answers to initialising and loading go through
 * App::Post, so they arrive after the asking call has returned, while a refused show is reported
 * inside the call. A load marks the placement ready, ShowAutoAd puts up a countdown screen, and
 * SimulatedVideo hands its outcome back through VideoFinished, which settles it as Grant or
 * CloseEarly. showing_ names the one video in progress and loaded_ says whether one is ready.
 * Initialising must succeed before a load does anything.
 */
#include "sdk/ads/LocalAdsProvider.h"

#include <cmath>

#include "engine/app/Time.h"
#include "engine/assets/AssetStore.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRoot.h"

namespace sdk {

// The simulated video: counts down on unscaled time (a paused game still plays its ad) and
// reports whether it was watched to the end or skipped.
class SimulatedVideo : public engine::Component {
 public:
  LocalAdsProvider* owner = nullptr;
  double remaining = 5;
  engine::Text* countdown = nullptr;

  // The first outcome wins: done_ is set before the owner is told, so a skip click and the
  // countdown reaching zero cannot both be reported. With no owner the outcome goes nowhere.
  void Finish(bool watched) {
    if (done_) return;
    done_ = true;
    if (owner) owner->VideoFinished(watched);
  }
  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<SimulatedVideo>(*this); }

 protected:
  void Update() override {
    if (done_) return;
    remaining -= engine::Time::unscaledDeltaTime();
    // Rounds up, so 4.2 seconds left shows 5 and 0 appears only when the time is gone. The clamp
    // matters after a long frame: 0.5 left minus a 2 second frame is -1.5, which would otherwise
    // show as -1.
    if (countdown) countdown->SetText("广告剩余 " + std::to_string(static_cast<int>(std::ceil(std::max(remaining, 0.0)))) + " 秒");
    if (remaining <= 0) Finish(true);
  }

 private:
  bool done_ = false;
};

// Defined here, where LocalAdsProvider is a complete type, so AdsProvider.h need not know it.
Ads::Ads(engine::App& app) : provider_(std::make_unique<LocalAdsProvider>(app)) {}
Ads::~Ads() = default;

LocalAdsProvider::~LocalAdsProvider() {
  // The screen belongs to the scene and may outlive the provider. Clearing owner keeps a later
  // skip or countdown end from calling into a destroyed object.
  if (auto* screen = screen_.get())
    if (auto* video = screen->GetComponent<SimulatedVideo>()) video->owner = nullptr;
}

void LocalAdsProvider::GetUserLocation(std::function<void(bool inEu)> done) {
  calls_.push_back("location");
  // Always answers "not in the EU", so the consent dialog that VideoManager ties to this answer
  // stays closed.
  app_.Post([done = std::move(done)] { done(false); });
}

void LocalAdsProvider::SetDownloadListener(DownloadListener listener) {
  calls_.push_back("downloadListener");
  download_ = std::move(listener);
}

void LocalAdsProvider::InitSDK(const std::string& appId, const std::string&, std::function<void()> success,
                               std::function<void(const std::string& message)> fail) {
  calls_.push_back("init " + appId);
  // The switch is read at the call, so changing it before the posted task runs does not alter this
  // attempt. Load differs: it reads failLoad when it runs.
  bool failing = behaviour.failInit;
  app_.Post([this, failing, success = std::move(success), fail = std::move(fail)] {
    if (failing) {
      if (fail) fail("init failed (switched off in the settings)");
      return;
    }
    initialised_ = true;
    if (success) success();
  });
}

void LocalAdsProvider::SetRewardListener(RewardVideoListener listener) {
  calls_.push_back("rewardListener");
  listener_ = std::move(listener);
}

void LocalAdsProvider::AddAutoLoadPlacement(const std::string& placementId) {
  calls_.push_back("autoLoad " + placementId);
  // One placement is kept, so registering another replaces it. Registering before initialisation
  // has finished loads nothing, because Load returns silently in that case.
  placement_ = placementId;
  app_.Post([this] { Load(); });
}

void LocalAdsProvider::Load() {
  if (!initialised_ || placement_.empty()) return;
  if (behaviour.failLoad) {
    if (listener_.onAdLoadFail) listener_.onAdLoadFail(placement_, AdError{-1, "no fill"});
    return;
  }
  loaded_ = true;
  if (listener_.onAdLoad) listener_.onAdLoad(placement_);
}

bool LocalAdsProvider::HasAutoLoadedAd(const std::string& placementId) const {
  return loaded_ && placementId == placement_;
}

void LocalAdsProvider::ShowAutoAd(const std::string& placementId) {
  calls_.push_back("show " + placementId);
  // A show is refused when nothing is loaded for this placement, when the switch says so, or while
  // another video is still in progress. The refusal is raised before this function returns, so
  // callers must have their own state ready first.
  if (!HasAutoLoadedAd(placementId) || behaviour.failPlay || !showing_.empty()) {
    if (listener_.onAdVideoPlayFail) listener_.onAdVideoPlayFail(placementId, AdError{-2, "no video ready"});
    return;
  }
  showing_ = placementId;
  if (listener_.onAdVideoStart) listener_.onAdVideoStart(placementId, {"local", "1"});
  // Manual mode stops with showing_ set and no screen; Grant, FailPlay or CloseEarly must settle
  // the video before another can be shown.
  if (behaviour.manual) return;
  auto doc = app_.Service<engine::AssetStore>().LoadJson("Resources/UIPrefab/SdkRewardVideo");
  engine::GameObject* parent = app_.Service<engine::UiRoot>().pop();
  engine::GameObject* screen = doc ? engine::Layout::Instantiate(*doc, app_.scene(), parent, "SdkRewardVideo") : nullptr;
  if (!screen) {
    // The start has already been raised at this point, so the failure follows it. showing_ is
    // emptied first so that the next show is not refused as overlapping.
    showing_.clear();
    if (listener_.onAdVideoPlayFail) listener_.onAdVideoPlayFail(placementId, AdError{-3, "video screen missing"});
    return;
  }
  screen_ = screen;
  auto* video = screen->AddComponent<SimulatedVideo>();
  video->owner = this;
  video->remaining = behaviour.videoSeconds;
  if (engine::GameObject* text = screen->Find("TxtCountdown")) video->countdown = text->GetComponent<engine::Text>();
  if (engine::GameObject* skip = screen->Find("BtnSkip"))
    if (auto* button = skip->GetComponent<engine::Button>()) {
      // The click handler keeps a Ref and tests it, instead of holding the raw pointer, because
      // the component goes away with its screen.
      engine::Ref<SimulatedVideo> ref(video);
      button->onClick.AddListener([ref] {
        if (ref) ref->Finish(false);
      });
    }
}

void LocalAdsProvider::VideoFinished(bool watched) {
  // In manual mode there is no screen and this step does nothing.
  if (auto* screen = screen_.get()) app_.scene().Destroy(screen);
  screen_ = nullptr;
  if (watched) Grant();
  else CloseEarly();
}

void LocalAdsProvider::Grant() {
  if (showing_.empty()) return;
  // The name is copied because showing_ is emptied before the handlers run; a second Grant then
  // returns at once. The reward must come before the close: RewardVideo drops its claim on the
  // close event, and a reward after it would pay nothing.
  std::string placement = showing_;
  showing_.clear();
  loaded_ = false;
  AdCallbackInfo info{"local", "1"};
  if (listener_.onAdVideoEnd) listener_.onAdVideoEnd(placement, info);
  if (listener_.onReward) listener_.onReward(placement, info);
  if (listener_.onAdVideoClosed) listener_.onAdVideoClosed(placement, info);
  app_.Post([this] { Load(); });  // the next video loads itself
}

void LocalAdsProvider::FailPlay() {
  if (showing_.empty()) return;
  std::string placement = showing_;
  // loaded_ is left set, here and in CloseEarly, so the same video can be shown again without a
  // new load. Only Grant uses it up.
  showing_.clear();
  if (listener_.onAdVideoPlayFail) listener_.onAdVideoPlayFail(placement, AdError{-4, "play failed"});
}

void LocalAdsProvider::CloseEarly() {
  if (showing_.empty()) return;
  std::string placement = showing_;
  showing_.clear();
  if (listener_.onAdVideoClosed) listener_.onAdVideoClosed(placement, {"local", "1"});
}

void LocalAdsProvider::RaiseReward(const std::string& placementId) {
  // Leaves showing_ and loaded_ alone, so the listener itself has to tell this event from a real
  // reward.
  if (listener_.onReward) listener_.onReward(placementId, {"local", "1"});
}

}  // namespace sdk
