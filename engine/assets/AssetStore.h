#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/App.h"
#include "engine/assets/AssetRoot.h"
#include "engine/assets/Atlas.h"
#include "engine/assets/Sprite.h"
#include "engine/audio/AudioClip.h"
#include "engine/assets/Texture.h"

namespace engine {

using Bytes = std::vector<std::uint8_t>;

// Loads the shipped content by the paths the game writes: relative to the assets root and
// without extension ("Config/item", "MainBg/bg1", "Atlas/ItemIcon"). A path that is absolute,
// climbs with "..", or leads out of the assets root through a symbolic link is refused with a
// log line. Every load is synchronous and cached, so a
// second load returns the same object. A missing or unreadable asset is null, never a crash.
class AssetStore : public AppService {
 public:
  explicit AssetStore(App& app);
  explicit AssetStore(std::string root);

  const std::string& root() const { return root_; }

  // ".csv" or ".txt".
  std::shared_ptr<const std::string> LoadText(std::string_view path);
  // ".json": layouts and templates.
  std::shared_ptr<const nlohmann::json> LoadJson(std::string_view path);
  // ".png" or ".jpg".
  std::shared_ptr<Texture> LoadTexture(std::string_view path);
  // The folder "<path>/" of PNG sprites.
  std::shared_ptr<Atlas> LoadAtlas(std::string_view path);
  // Shorthand: sprite of "Atlas/<atlasName>"; null when the atlas or the sprite is missing.
  std::shared_ptr<Sprite> LoadSprite(std::string_view atlasName, const std::string& spriteName);
  // ".ogg" or ".wav", undecoded.
  // A sound or music clip (.ogg, .wav), named by its path.
  AudioClipPtr LoadAudio(std::string_view path);
  // "<path>/skeleton.json" ("Animation/Spines/<folder>").
  std::shared_ptr<const nlohmann::json> LoadSkeleton(std::string_view path);

  // Drops every cached asset (at exit); objects still held elsewhere stay valid.
  void ReleaseAll();
  size_t cachedCount() const;

  // Relative, no "." or ".." part, no empty part, no backslash or NUL, not empty.
  static bool IsSafePath(std::string_view path);

 private:
  std::string root_;
  AssetRoot realRoot_;
  std::map<std::string, std::shared_ptr<const std::string>> texts_;
  std::map<std::string, std::shared_ptr<const nlohmann::json>> json_;
  std::map<std::string, std::shared_ptr<Texture>> textures_;
  std::map<std::string, std::shared_ptr<Atlas>> atlases_;
  std::map<std::string, AudioClipPtr> audio_;

  // Full file path of the first existing "<path><ext>", or empty.
  std::string Resolve(std::string_view path, std::initializer_list<const char*> extensions, const char* kind) const;
};

}  // namespace engine
