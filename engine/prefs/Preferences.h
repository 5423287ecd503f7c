#pragma once

#include "engine/app/App.h"
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// Device preferences (volumes, switches, small texts) by key, kept in one JSON file in the data
// directory. Read once on first use; every change is on disk before the call returns, or it
// returns false and the old value stays. A damaged file is moved aside and reads as empty.
class Preferences : public AppService {
 public:
  static constexpr const char* kFileName = "preferences.json";

  explicit Preferences(std::filesystem::path dataDir);
  // The App's one, in its data directory: App::Service<Preferences>(). Use only this one: a second
  // object on the same file would write its older copy over the first one's changes.
  explicit Preferences(App& app) : Preferences(app.options().dataDir) {}

  // A key that is absent or holds the other kind gives the fallback, as does a number out of
  // the float range.
  std::string GetString(const std::string& key, const std::string& fallback = {});
  float GetFloat(const std::string& key, float fallback = 0.0f);
  bool HasKey(const std::string& key);

  bool SetString(const std::string& key, const std::string& value);
  bool SetFloat(const std::string& key, float value);  // false for NaN or infinity
  bool DeleteKey(const std::string& key);

  // What went wrong last (unreadable or damaged file, failed write); empty when nothing did.
  const std::string& LastError() const { return lastError_; }
  std::filesystem::path Path() const { return path_; }

 private:
  const nlohmann::json& Values();
  bool Set(const std::string& key, nlohmann::json value);
  bool Write();

  std::filesystem::path dataDir_;
  std::filesystem::path path_;
  nlohmann::json values_ = nlohmann::json::object();
  bool loaded_ = false;
  bool writable_ = true;  // false while an unreadable file is still in place
  std::string lastError_;
};

}  // namespace engine
