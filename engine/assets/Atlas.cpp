#include "engine/assets/Atlas.h"

#include <fstream>
#include <iterator>

#include "engine/app/Log.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ImageDecode.h"

namespace engine {

std::shared_ptr<Sprite> Atlas::Find(const std::string& spriteName) {
  auto it = sprites_.find(spriteName);
  if (it != sprites_.end()) return it->second;
  std::shared_ptr<Sprite> sprite;
  // A sprite name is one file name: no folders.
  if (AssetStore::IsSafePath(spriteName) && spriteName.find('/') == std::string::npos) {
    std::ifstream in(directory_ + "/" + spriteName + ".png", std::ios::binary);
    if (in) {
      Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      std::string error;
      if (auto image = DecodeImage(bytes, &error)) {
        sprite = std::make_shared<Sprite>();
        sprite->name = spriteName;
        sprite->size = {static_cast<float>(image->width), static_cast<float>(image->height)};
        sprite->texture = std::make_shared<Texture>(std::move(*image));
      } else {
        Log::Error("atlas ", name_, ": sprite ", spriteName, " unreadable: ", error);
      }
    }
  }
  sprites_.emplace(spriteName, sprite);
  return sprite;
}

}  // namespace engine
