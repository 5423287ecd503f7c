#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

struct SkeletonAnimation {
  std::string name;
  float duration = 0;               // seconds of one play
  std::vector<std::string> frames;  // sprite names shown in equal shares of the duration; may be empty
};

// Skeleton data of our own format, from the skeleton.json of an animation folder:
//   { "animations": [ { "name": "idle", "duration": 1.0, "frames": ["idle_0", "idle_1"] } ] }
class SkeletonData {
 public:
  // Null with a message naming the fault for text that is not such a document.
  static std::optional<SkeletonData> Parse(std::string_view json, std::string& error);
  // The same from a document already parsed (the asset store hands out parsed JSON).
  static std::optional<SkeletonData> FromJson(const nlohmann::json& doc, std::string& error);

  const SkeletonAnimation* Find(std::string_view name) const;
  const std::vector<SkeletonAnimation>& animations() const { return animations_; }
  void Add(SkeletonAnimation animation) { animations_.push_back(std::move(animation)); }

  // Asset folder of the frame pictures ("Animation/Spines/<name>"): frame "idle_0" is the
  // texture "<folder>/idle_0". Set by whoever loads the data; empty draws placeholders.
  std::string folder;

 private:
  std::vector<SkeletonAnimation> animations_;
};

}  // namespace engine
