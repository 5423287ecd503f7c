/*
 * Reads a skeleton document into a list of named animations and looks them up by name. Parse turns
 * text into JSON and hands it to FromJson, which checks each entry before adding it and gives up
 * at the first fault, so the caller gets a complete set or none.
 */
#include "engine/skeleton/SkeletonData.h"
#include "engine/base/JsonParse.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace engine {

std::optional<SkeletonData> SkeletonData::Parse(std::string_view json, std::string& error) {
  Result<nlohmann::json> doc = ParseJson(json);
  if (!doc) {
    error = "skeleton data is not a JSON object (" + doc.error() + ")";
    return std::nullopt;
  }
  return FromJson(*doc, error);
}

std::optional<SkeletonData> SkeletonData::FromJson(const nlohmann::json& doc, std::string& error) {
  if (!doc.is_object()) {
    error = "skeleton data is not a JSON object";
    return std::nullopt;
  }
  auto list = doc.find("animations");
  if (list == doc.end() || !list->is_array()) {
    error = "skeleton data has no \"animations\" list";
    return std::nullopt;
  }
  SkeletonData data;
  for (size_t i = 0; i < list->size(); ++i) {
    const nlohmann::json& a = (*list)[i];
    std::string where = "animation " + std::to_string(i);
    if (!a.is_object() || !a.contains("name") || !a["name"].is_string() || a["name"].get<std::string>().empty()) {
      error = where + " has no name";
      return std::nullopt;
    }
    SkeletonAnimation anim;
    anim.name = a["name"].get<std::string>();
    where += " \"" + anim.name + "\"";
    // Looks through the animations accepted so far; Find returns the first match, so a second one
    // of that name could not be reached.
    if (data.Find(anim.name)) {
      error = where + " is named twice";
      return std::nullopt;
    }
    // The type is tested before the value is read, since get would throw on a string. Zero is
    // accepted.
    if (!a.contains("duration") || !a["duration"].is_number() || !std::isfinite(a["duration"].get<double>()) ||
        a["duration"].get<double>() < 0) {
      error = where + " needs a duration of 0 or more seconds";
      return std::nullopt;
    }
    anim.duration = a["duration"].get<float>();
    if (a.contains("frames")) {
      const nlohmann::json& frames = a["frames"];
      bool ok = frames.is_array();
      // Every entry is checked before the first is copied, so the get calls below cannot throw on
      // a wrong type.
      for (size_t f = 0; ok && f < frames.size(); ++f) ok = frames[f].is_string();
      if (!ok) {
        error = where + " has frames that are not a list of sprite names";
        return std::nullopt;
      }
      for (const auto& f : frames) anim.frames.push_back(f.get<std::string>());
    }
    data.animations_.push_back(std::move(anim));
  }
  return data;
}

// The result points into the vector, so it holds only until an Add or the end of this object.
const SkeletonAnimation* SkeletonData::Find(std::string_view name) const {
  for (const auto& a : animations_)
    if (a.name == name) return &a;
  return nullptr;
}

}  // namespace engine
