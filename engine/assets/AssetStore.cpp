/*
 * Turns asset paths without extension into files under the root and hands out shared, cached
 * objects. A load looks in its own map first, then checks the path, finds and reads the file and
 * builds the object. Only a success is stored, so a failed load goes back to the disk on the next
 * call. Resolve does the checking and searching for single files, while LoadAtlas does the same
 * for a folder. The maps have no lock, so loads must not overlap between threads.
 */
#include "engine/assets/AssetStore.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/base/Log.h"
#include "engine/assets/ImageDecode.h"
#include "engine/base/JsonParse.h"

namespace engine {

namespace {

// Nullopt means the file could not be opened; an empty file gives an empty vector.
std::optional<Bytes> ReadFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Null means "not cached" without ambiguity, because the loaders store no null pointers.
template <class Map>
auto Cached(Map& map, const std::string& key) -> typename Map::mapped_type {
  auto it = map.find(key);
  return it == map.end() ? nullptr : it->second;
}

}  // namespace

AssetStore::AssetStore(App& app) : AssetStore(app.options().assetsDir) {}
// root_ is declared before realRoot_, so it already holds the moved string when realRoot_ reads
// it.
AssetStore::AssetStore(std::string root) : root_(std::move(root)), realRoot_(root_) {}

bool AssetStore::IsSafePath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
  if (path.size() >= 2 && path[1] == ':') return false;  // drive letters
  // Every part names something: no "..", no "." (an atlas named "." would be its parent folder),
  // no empty part (an empty atlas name, a doubled or trailing '/').
  size_t start = 0;
  // The <= lets the loop see the empty part after a trailing '/': for "a/" the second round starts
  // at 2, equal to the size, and refuses the path.
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

std::string AssetStore::Resolve(std::string_view path, std::initializer_list<const char*> extensions,
                                const char* kind) const {
  if (!IsSafePath(path)) {
    Log::Error("asset path refused (absolute or outside the assets): \"", path, "\"");
    return {};
  }
  // List order is priority: with both "x.csv" and "x.txt" present, LoadText gets the .csv.
  for (const char* ext : extensions) {
    std::string file = root_ + "/" + std::string(path) + ext;
    std::error_code ec;
    // The first existing file decides. If it leads outside the root, Contain returns an empty path
    // and the remaining extensions are not tried.
    if (std::filesystem::exists(file, ec)) return realRoot_.Contain(file, "\"" + std::string(path) + "\"").string();
  }
  Log::Warn("no ", kind, " asset at \"", path, "\"");
  return {};
}

std::shared_ptr<const std::string> AssetStore::LoadText(std::string_view path) {
  std::string key(path);
  if (auto hit = Cached(texts_, key)) return hit;
  std::string file = Resolve(path, {".csv", ".txt"}, "text");
  if (file.empty()) return nullptr;
  auto bytes = ReadFile(file);
  if (!bytes) return nullptr;
  auto text = std::make_shared<const std::string>(bytes->begin(), bytes->end());
  texts_[key] = text;
  return text;
}

std::shared_ptr<const nlohmann::json> AssetStore::LoadJson(std::string_view path) {
  std::string key(path);
  if (auto hit = Cached(json_, key)) return hit;
  std::string file = Resolve(path, {".json"}, "JSON");
  if (file.empty()) return nullptr;
  auto bytes = ReadFile(file);
  if (!bytes) return nullptr;
  auto doc = ParseJson(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
  if (!doc) {
    Log::Error("asset \"", path, "\" refused: ", doc.error());
    return nullptr;
  }
  auto shared = std::make_shared<const nlohmann::json>(std::move(doc).value());
  json_[key] = shared;
  return shared;
}

std::shared_ptr<Texture> AssetStore::LoadTexture(std::string_view path) {
  std::string key(path);
  if (auto hit = Cached(textures_, key)) return hit;
  std::string file = Resolve(path, {".png", ".jpg"}, "texture");
  if (file.empty()) return nullptr;
  auto bytes = ReadFile(file);
  if (!bytes) return nullptr;
  std::string error;
  auto image = DecodeImage(*bytes, &error);
  if (!image) {
    Log::Error("texture \"", path, "\" unreadable: ", error);
    return nullptr;
  }
  auto texture = std::make_shared<Texture>(std::move(*image));
  textures_[key] = texture;
  return texture;
}

std::shared_ptr<Atlas> AssetStore::LoadAtlas(std::string_view path) {
  std::string key(path);
  if (auto hit = Cached(atlases_, key)) return hit;
  if (!IsSafePath(path)) {
    Log::Error("asset path refused (absolute or outside the assets): \"", path, "\"");
    return nullptr;
  }
  std::string dir = root_ + "/" + key;
  std::error_code ec;
  // is_directory follows links, so a linked folder passes here and Contain then judges it by its
  // real place.
  if (!std::filesystem::is_directory(dir, ec)) {
    Log::Warn("no atlas at \"", path, "\"");
    return nullptr;
  }
  std::filesystem::path real = realRoot_.Contain(dir, "\"" + key + "\"");
  if (real.empty()) return nullptr;
  // No picture is read yet; the atlas loads its sprites when Find asks for them.
  auto atlas = std::make_shared<Atlas>(key, real, realRoot_);
  atlases_[key] = atlas;
  return atlas;
}

// An empty atlasName gives "Atlas/", whose empty last part makes LoadAtlas refuse it.
std::shared_ptr<Sprite> AssetStore::LoadSprite(std::string_view atlasName, const std::string& spriteName) {
  auto atlas = LoadAtlas("Atlas/" + std::string(atlasName));
  return atlas ? atlas->Find(spriteName) : nullptr;
}

AudioClipPtr AssetStore::LoadAudio(std::string_view path) {
  std::string key(path);
  if (auto hit = Cached(audio_, key)) return hit;
  std::string file = Resolve(path, {".ogg", ".wav"}, "audio");
  if (file.empty()) return nullptr;
  auto bytes = ReadFile(file);
  if (!bytes) return nullptr;
  // key is copied rather than moved because the map still needs it below.
  auto clip = std::make_shared<const AudioClip>(AudioClip{key, std::move(*bytes)});
  audio_[key] = clip;
  return clip;
}

std::shared_ptr<const nlohmann::json> AssetStore::LoadSkeleton(std::string_view path) {
  if (!IsSafePath(path)) {
    Log::Error("asset path refused (absolute or outside the assets): \"", path, "\"");
    return nullptr;
  }
  // Shares json_ with LoadJson, so "a" is cached here under the key "a/skeleton".
  return LoadJson(std::string(path) + "/skeleton");
}

// Later loads read the files again and return new objects, distinct from those still held
// elsewhere.
void AssetStore::ReleaseAll() {
  texts_.clear();
  json_.clear();
  textures_.clear();
  atlases_.clear();
  audio_.clear();
}

// An atlas counts as one, however many sprites it has loaded.
size_t AssetStore::cachedCount() const {
  return texts_.size() + json_.size() + textures_.size() + atlases_.size() + audio_.size();
}

}  // namespace engine
