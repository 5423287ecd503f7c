/*
 * Loads the JSON object into memory on first use, answers typed lookups from it, and rewrites the
 * whole file after each change. Lookups and changes go through Values() first, because that one
 * load also decides whether writing is allowed at all. Set and DeleteKey hold on to the old value
 * until Write succeeds and put it back when it fails, so memory does not run ahead of the disk.
 */
#include "engine/prefs/Preferences.h"
#include "engine/base/JsonParse.h"

#include <cmath>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/save/DurableFile.h"

namespace engine {

// path_ is built from the member dataDir_, as the parameter has been moved from by then; this
// relies on dataDir_ being declared before path_.
Preferences::Preferences(std::filesystem::path dataDir)
    : dataDir_(std::move(dataDir)), path_(dataDir_ / kFileName) {}

const nlohmann::json& Preferences::Values() {
  if (loaded_) return values_;
  // Set before the read, so a failed load is not tried again and later calls keep answering from
  // the empty object.
  loaded_ = true;
  std::string bytes;
  std::string error;
  switch (DurableFile::Read(path_, bytes, error)) {
    case DurableFile::ReadOutcome::Absent:
      break;
    case DurableFile::ReadOutcome::Failed:
      // Keep the unread file: defaults for now, and no write may replace it.
      writable_ = false;
      lastError_ = error;
      break;
    case DurableFile::ReadOutcome::Read: {
      Result<nlohmann::json> parsed = ParseJson(bytes);
      if (parsed && parsed->is_object()) {
        values_ = std::move(parsed).value();
        break;
      }
      // Once the damaged file is out of the way, a later Write creates a new one without
      // destroying its bytes.
      std::filesystem::path aside = DurableFile::MoveAside(path_, error);
      if (aside.empty()) {
        writable_ = false;
        lastError_ = "damaged preferences left in place: " + error;
      } else {
        lastError_ = "damaged preferences moved to " + aside.string();
      }
      break;
    }
  }
  return values_;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
  const nlohmann::json& values = Values();
  auto found = values.find(key);
  return found != values.end() && found->is_string() ? found->get<std::string>() : fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) {
  const nlohmann::json& values = Values();
  auto found = values.find(key);
  if (found == values.end() || !found->is_number()) return fallback;
  // A hand-edited file may hold a number no float can take; it must not become infinity.
  const double value = found->get<double>();
  return std::fabs(value) <= std::numeric_limits<float>::max() ? static_cast<float>(value) : fallback;
}

bool Preferences::HasKey(const std::string& key) { return Values().contains(key); }

bool Preferences::SetString(const std::string& key, const std::string& value) {
  return Set(key, value);
}

bool Preferences::SetFloat(const std::string& key, float value) {
  if (!std::isfinite(value)) {
    lastError_ = "preference " + key + " is not a finite number";
    return false;
  }
  // The float is stored as a double, so 0.1f is written as about 0.100000001 and reads back as the
  // same float.
  return Set(key, value);
}

bool Preferences::Set(const std::string& key, nlohmann::json value) {
  Values();
  std::optional<nlohmann::json> previous;
  auto found = values_.find(key);
  if (found != values_.end()) previous = std::move(*found);
  values_[key] = std::move(value);
  if (Write()) return true;
  if (previous) {
    values_[key] = std::move(*previous);
  } else {
    values_.erase(key);
  }
  return false;
}

bool Preferences::DeleteKey(const std::string& key) {
  Values();
  auto found = values_.find(key);
  // Nothing to remove counts as success and needs no write, even while writable_ is false.
  if (found == values_.end()) return true;
  nlohmann::json previous = std::move(*found);
  values_.erase(found);
  if (Write()) return true;
  values_[key] = std::move(previous);
  return false;
}

bool Preferences::Write() {
  // lastError_ still holds the reason that Values() recorded when it turned writing off.
  if (!writable_) return false;
  std::string bytes;
  // dump throws when a string is not valid UTF-8; the caller then restores the old value.
  try {
    bytes = values_.dump(2);
  } catch (const nlohmann::json::exception& e) {
    lastError_ = std::string("cannot write preferences: ") + e.what();
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(dataDir_, ec);
  std::string error;
  if (ec || !DurableFile::Replace(path_, bytes, error)) {
    lastError_ = ec ? "cannot create " + dataDir_.string() + ": " + ec.message() : error;
    return false;
  }
  return true;
}

}  // namespace engine
