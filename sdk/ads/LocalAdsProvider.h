#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "sdk/ads/AdsProvider.h"

namespace sdk {

class SimulatedVideo;

// The ads stand-in. Initialisation succeeds on the next frame, the registered placement is
// loaded a frame later, and a show plays a short simulated video screen (a countdown, skippable):
// watched to the end it raises started, ended, rewarded and closed; skipped, only closed.
// Switches make initialising, loading or playing fail. In manual mode nothing plays: the test
// says when the video grants, fails or is closed, so a pending video can be seen.
class LocalAdsProvider : public AdsProvider {
 public:
  struct Behaviour {
    bool failInit = false;
    bool failLoad = false;
    bool failPlay = false;
    double videoSeconds = 5;
    bool manual = false;
  };

  explicit LocalAdsProvider(engine::App& app) : app_(app) {}
  ~LocalAdsProvider() override;

  Behaviour behaviour;
  const std::vector<std::string>& calls() const { return calls_; }
  // The placement of the video now showing (manual mode or on screen); empty when none.
  const std::string& showing() const { return showing_; }

  // Manual mode: what the video now showing does.
  void Grant();       // watched to the end: started, ended, rewarded, closed
  void FailPlay();    // play failed
  void CloseEarly();  // closed before the reward
  // A rewarded event without a show (an SDK that repeats itself).
  void RaiseReward(const std::string& placementId);

  void SetChannel(const std::string& channel) override { calls_.push_back("channel " + channel); }
  void SetCustomData(const std::map<std::string, std::string>&) override { calls_.push_back("customData"); }
  void SetPlacementCustomData(const std::string& placementId, const std::map<std::string, std::string>&) override {
    calls_.push_back("placementCustomData " + placementId);
  }
  void SetLogDebug(bool on) override { calls_.push_back(on ? "debug on" : "debug off"); }
  ConsentLevel GetGDPRLevel() const override { return ConsentLevel::Personalized; }
  bool IsEUTraffic() const override { return false; }
  void GetUserLocation(std::function<void(bool inEu)> done) override;
  void ShowGDPRAuth() override { calls_.push_back("gdprAuth"); }
  void SetDownloadListener(DownloadListener listener) override;
  void InitSDK(const std::string& appId, const std::string& appKey, std::function<void()> success,
               std::function<void(const std::string& message)> fail) override;
  void SetRewardListener(RewardVideoListener listener) override;
  void AddAutoLoadPlacement(const std::string& placementId) override;
  bool HasAutoLoadedAd(const std::string& placementId) const override;
  void ShowAutoAd(const std::string& placementId) override;

  // The video screen's outcome.
  void VideoFinished(bool watched);

 private:
  engine::App& app_;
  std::vector<std::string> calls_;
  RewardVideoListener listener_;
  DownloadListener download_;
  bool initialised_ = false;
  std::string placement_;
  bool loaded_ = false;
  std::string showing_;
  engine::Ref<engine::GameObject> screen_;

  void Load();
};

}  // namespace sdk
