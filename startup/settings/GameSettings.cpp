/*
 * Builds the settings in layers over the built-in member values: Load applies the shipped asset
 * first and the device file second, so the later document wins member by member. Both pass through
 * Apply, which hands each member to Take; an absent or mistyped member leaves the earlier layer's
 * value. Load then fetches the signing key from the device file and puts a server address given to
 * OverrideServer back on top. That makes the override hold whether it is set before or after Load.
 * loaded_ turns true only once all these steps have succeeded.
 */
#include "startup/settings/GameSettings.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/app/SystemBrowser.h"
#include "engine/assets/AssetStore.h"
#include "engine/base/Log.h"
#include "engine/prefs/PrivateSettingsFile.h"

namespace Veltric {

namespace {

using json = nlohmann::json;

// Reads `name` into `into` when present and of the right JSON kind; a mistyped value is named
// in a warning (never its content: the file may hold secrets) and the old value stays.
template <class T>
void Take(const json& doc, const char* name, T& into, const std::string& source) {
  auto it = doc.find(name);
  if (it == doc.end()) return;
  bool fits;
  // The check follows the C++ type: 5 fits an int or a double member, 5.0 only a double. Every
  // type not named here is treated as a string, so a member of a new kind needs its own branch.
  if constexpr (std::is_same_v<T, bool>)
    fits = it->is_boolean();
  else if constexpr (std::is_same_v<T, int>)
    fits = it->is_number_integer();
  else if constexpr (std::is_same_v<T, double>)
    fits = it->is_number();
  else
    fits = it->is_string();
  if (!fits) {
    engine::Log::Warn("settings: ", source, ": \"", name, "\" has the wrong type; its default is kept");
    return;
  }
  into = it->get<T>();
}

}  // namespace

GameSettings::GameSettings(engine::App& app) : app_(app) {}

std::string GameSettings::DevicePath() const {
  return (std::filesystem::path(app_.options().dataDir) / kFileName).string();
}

bool GameSettings::NormaliseBaseUrl(std::string& url) {
  while (!url.empty() && url.back() == '/') url.pop_back();
  return engine::SystemBrowser::IsWebUrl(url);
}

void GameSettings::Apply(const json& doc, const std::string& source) {
  std::string server = serverUrl_;
  Take(doc, "serverUrl", server, source);
  if (NormaliseBaseUrl(server))
    serverUrl_ = server;
  else
    engine::Log::Error("settings: ", source, ": \"serverUrl\" is not an http or https address; kept ", serverUrl_);
  Take(doc, "packId", packId_, source);
  Take(doc, "clientId", clientId_, source);
  Take(doc, "storeAppId", storeAppId_, source);
  std::string consent = consentBaseUrl_;
  Take(doc, "consentBaseUrl", consent, source);
  if (NormaliseBaseUrl(consent)) consentBaseUrl_ = consent;
  Take(doc, "developerMode", developerMode_, source);
  if (auto a = doc.find("ads"); a != doc.end() && a->is_object()) {
    Take(*a, "channel", ads_.channel, source);
    Take(*a, "appId", ads_.appId, source);
    Take(*a, "appKey", ads_.appKey, source);
    Take(*a, "placementId", ads_.placementId, source);
    Take(*a, "appCustomKey", ads_.appCustomKey, source);
    Take(*a, "appCustomValue", ads_.appCustomValue, source);
    Take(*a, "placementCustomKey", ads_.placementCustomKey, source);
    Take(*a, "placementCustomValue", ads_.placementCustomValue, source);
    Take(*a, "failInit", ads_.failInit, source);
    Take(*a, "failLoad", ads_.failLoad, source);
    Take(*a, "failPlay", ads_.failPlay, source);
    Take(*a, "videoSeconds", ads_.videoSeconds, source);
    // Both ends are allowed: 0 and 120 stay, 121 becomes 5. The fallback is the fixed 5, not the
    // value of the layer below.
    if (!(ads_.videoSeconds >= 0 && ads_.videoSeconds <= 120)) ads_.videoSeconds = 5;
  }
  if (auto s = doc.find("store"); s != doc.end() && s->is_object()) {
    Take(*s, "storedLogin", store_.storedLogin, source);
    Take(*s, "loginErrorCode", store_.loginErrorCode, source);
    Take(*s, "playTimeCode", store_.playTimeCode, source);
    Take(*s, "playTimeMessage", store_.playTimeMessage, source);
  }
  if (auto s = doc.find("share"); s != doc.end() && s->is_object()) Take(*s, "resultCode", share_.resultCode, source);
}

engine::Status GameSettings::Load() {
  if (auto defaults = app_.Service<engine::AssetStore>().LoadJson("settings"); defaults && defaults->is_object())
    Apply(*defaults, "assets/settings.json");
  else
    engine::Log::Warn("settings: assets/settings.json is missing; built-in defaults are used");

  // Unlike the asset, a device file that fails to read ends the load here: the shipped values stay
  // applied, but there is no signing key and loaded_ is not set.
  engine::Result<json> device = engine::PrivateSettingsFile::Read(DevicePath());
  if (!device) return device.status();
  Apply(device.value(), kFileName);

  // The key has its own call because Apply does not read that member, so a key placed in the
  // shipped asset has no effect.
  engine::Result<std::string> key = engine::PrivateSettingsFile::EnsureHexSecret(DevicePath(), kKeyMember);
  if (!key) return key.status();
  signingKey_ = key.value();
  if (!serverOverride_.empty()) serverUrl_ = serverOverride_;
  loaded_ = true;
  return engine::Status::Ok();
}

engine::Status GameSettings::OverrideServer(const std::string& url) {
  std::string normal = url;
  if (!NormaliseBaseUrl(normal))
    return engine::Status::Fail(engine::ErrorCode::BadValue, "--server needs an http:// or https:// address");
  serverOverride_ = normal;
  serverUrl_ = normal;
  return engine::Status::Ok();
}

}  // namespace Veltric
