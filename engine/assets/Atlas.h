#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/AssetRoot.h"
#include "engine/assets/Sprite.h"

namespace engine {

// A folder "Atlas/<name>/" of PNG pictures, one sprite each, loaded on first request.
class Atlas {
 public:
  // `directory` is the folder's real path inside `root`; sprites that link out of the root are refused.
  Atlas(std::string name, std::filesystem::path directory, AssetRoot root)
      : name_(std::move(name)), directory_(std::move(directory)), root_(std::move(root)) {}

  const std::string& name() const { return name_; }
  // The sprite of that name, or null when the folder has no readable picture of it.
  std::shared_ptr<Sprite> Find(const std::string& spriteName);

 private:
  std::string name_;
  std::filesystem::path directory_;
  AssetRoot root_;
  std::map<std::string, std::shared_ptr<Sprite>> sprites_;  // misses are kept as null

  std::shared_ptr<Sprite> Load(const std::string& spriteName) const;
};

}  // namespace engine
