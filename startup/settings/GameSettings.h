#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/app/App.h"
#include "engine/base/Status.h"

namespace Veltric {

// The game's settings: the shipped defaults "settings" (assets/settings.json) overlaid by the
// device's own file of the same form in the data directory. The signing key lives only in the
// device file (mode 0600), is generated there at first set-up, and is shared with the local
// game server; it is never logged or shown.
class GameSettings : public engine::AppService {
 public:
  static constexpr const char* kFileName = "settings.json";
  static constexpr const char* kKeyMember = "signingKey";

  struct Ads {
    std::string channel;
    std::string appId;
    std::string appKey;  // secret of the ads account: never logged
    std::string placementId;
    std::string appCustomKey, appCustomValue;
    std::string placementCustomKey, placementCustomValue;
    // Stand-in switches.
    bool failInit = false;
    bool failLoad = false;
    bool failPlay = false;
    double videoSeconds = 5;
  };
  struct Store {
    bool storedLogin = true;   // false: the stored login fails and the interactive one runs
    int loginErrorCode = 0;    // non-zero: the interactive login fails with this code
    int playTimeCode = 500;    // the play-time module's answer
    std::string playTimeMessage;
  };
  struct Share {
    int resultCode = 0;  // the share stand-in's answer: 0 shared, -1 no store app, -2 too old
  };

  explicit GameSettings(engine::App& app);
  static GameSettings& Get() { return engine::App::Current().Service<GameSettings>(); }

  // Reads both files and makes sure the signing key exists. A bad member keeps its default
  // (with a warning); a device file that cannot be read or written fails.
  engine::Status Load();
  bool loaded() const { return loaded_; }

  // `--server URL`: this run's game server instead of the settings' one (http or https).
  engine::Status OverrideServer(const std::string& url);

  const std::string& serverUrl() const { return serverUrl_; }
  const std::string& packId() const { return packId_; }
  const std::string& signingKey() const { return signingKey_; }
  const std::string& clientId() const { return clientId_; }
  const std::string& storeAppId() const { return storeAppId_; }
  const std::string& consentBaseUrl() const { return consentBaseUrl_; }
  bool developerMode() const { return developerMode_; }
  const Ads& ads() const { return ads_; }
  const Store& store() const { return store_; }
  const Share& share() const { return share_; }
  // Tests switch the stand-ins per case.
  Ads& mutableAds() { return ads_; }
  Store& mutableStore() { return store_; }
  Share& mutableShare() { return share_; }

  std::string DevicePath() const;
  // "http://host:port" with no trailing slash; false for anything but http or https.
  static bool NormaliseBaseUrl(std::string& url);

 private:
  engine::App& app_;
  bool loaded_ = false;
  std::string serverOverride_;
  std::string serverUrl_ = "http://127.0.0.1:8765";
  std::string packId_ = "1001";
  std::string signingKey_;
  std::string clientId_;
  std::string storeAppId_;
  std::string consentBaseUrl_ = "http://127.0.0.1:8765";
  bool developerMode_ = false;
  Ads ads_;
  Store store_;
  Share share_;

  void Apply(const nlohmann::json& doc, const std::string& source);
};

}  // namespace Veltric
