#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/app/App.h"

namespace sdk {

// What an ads event carries besides the placement id.
struct AdCallbackInfo {
  std::string networkName;
  std::string adId;
};
struct AdError {
  int code = 0;
  std::string message;
};

// Handlers of the auto-loading rewarded-video client, all called on the main loop.
struct RewardVideoListener {
  std::function<void(const std::string& placementId)> onAdLoad;
  std::function<void(const std::string& placementId, const AdError&)> onAdLoadFail;
  std::function<void(const std::string& placementId, const AdCallbackInfo&)> onAdVideoStart;
  std::function<void(const std::string& placementId, const AdCallbackInfo&)> onAdVideoEnd;
  std::function<void(const std::string& placementId, const AdError&)> onAdVideoPlayFail;
  std::function<void(const std::string& placementId, const AdCallbackInfo&)> onAdClick;
  std::function<void(const std::string& placementId, const AdCallbackInfo&)> onReward;
  std::function<void(const std::string& placementId, const AdCallbackInfo&)> onAdVideoClosed;
};

struct DownloadListener {
  std::function<void(const std::string& what)> onEvent;  // start, update, pause, finish, fail, installed
};

// A rewarded-video ads SDK as the game uses it.
class AdsProvider {
 public:
  enum class ConsentLevel { Personalized, NonPersonalized, Unknown };

  virtual ~AdsProvider() = default;

  virtual void SetChannel(const std::string& channel) = 0;
  virtual void SetCustomData(const std::map<std::string, std::string>& data) = 0;
  virtual void SetPlacementCustomData(const std::string& placementId, const std::map<std::string, std::string>& data) = 0;
  virtual void SetLogDebug(bool on) = 0;
  virtual ConsentLevel GetGDPRLevel() const = 0;
  virtual bool IsEUTraffic() const = 0;
  virtual void GetUserLocation(std::function<void(bool inEu)> done) = 0;
  virtual void ShowGDPRAuth() = 0;
  virtual void SetDownloadListener(DownloadListener listener) = 0;
  // `appKey` is a secret: never logged.
  virtual void InitSDK(const std::string& appId, const std::string& appKey, std::function<void()> success,
                       std::function<void(const std::string& message)> fail) = 0;
  virtual void SetRewardListener(RewardVideoListener listener) = 0;
  virtual void AddAutoLoadPlacement(const std::string& placementId) = 0;
  virtual bool HasAutoLoadedAd(const std::string& placementId) const = 0;
  virtual void ShowAutoAd(const std::string& placementId) = 0;
};

// The App's ads provider: the local stand-in unless a test put another in.
class Ads : public engine::AppService {
 public:
  explicit Ads(engine::App& app);
  ~Ads() override;
  static Ads& Get() { return engine::App::Current().Service<Ads>(); }

  AdsProvider& provider() { return *provider_; }
  void Replace(std::unique_ptr<AdsProvider> provider) { provider_ = std::move(provider); }

 private:
  std::unique_ptr<AdsProvider> provider_;
};

}  // namespace sdk
