/*
 * Loads sprites one at a time from the atlas folder and remembers the result by name. Find answers
 * from sprites_ and calls Load for a name it has not seen. Load checks the name, resolves the file
 * inside the root, decodes it and gives the sprite a texture of its own.
 */
#include "engine/assets/Atlas.h"

#include <fstream>
#include <iterator>

#include "engine/base/Log.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ImageDecode.h"

namespace engine {

std::shared_ptr<Sprite> Atlas::Find(const std::string& spriteName) {
  auto it = sprites_.find(spriteName);
  if (it != sprites_.end()) return it->second;
  // A null result is stored as well, so a failed name is neither logged nor tried again while this
  // atlas lives.
  return sprites_.emplace(spriteName, Load(spriteName)).first->second;
}

std::shared_ptr<Sprite> Atlas::Load(const std::string& spriteName) const {
  // A sprite name is one file name: no folders.
  if (!AssetStore::IsSafePath(spriteName) || spriteName.find('/') != std::string::npos) {
    Log::Error("atlas ", name_, ": sprite name refused: \"", spriteName, "\"");
    return nullptr;
  }
  // A missing file can get past Contain, since weakly_canonical accepts a path whose tail does not
  // exist; the open below catches it.
  std::filesystem::path file = root_.Contain(directory_ / (spriteName + ".png"), name_ + "/" + spriteName);
  if (file.empty()) return nullptr;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Warn("atlas ", name_, ": no sprite \"", spriteName, "\"");
    return nullptr;
  }
  Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string error;
  auto image = DecodeImage(bytes, &error);
  if (!image) {
    Log::Error("atlas ", name_, ": sprite ", spriteName, " unreadable: ", error);
    return nullptr;
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->name = spriteName;
  sprite->size = {static_cast<float>(image->width), static_cast<float>(image->height)};
  sprite->texture = std::make_shared<Texture>(std::move(*image));
  return sprite;
}

}  // namespace engine
