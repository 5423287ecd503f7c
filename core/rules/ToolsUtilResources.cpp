/*
 * Loads sprites, textures, skeletons and prefab templates by name and applies them to scene
 * objects, next to small helpers for random picks, text checks, event listeners and sounds. Each
 * loader asks ResourceCache first, then stops if the cache is marked released, and otherwise loads
 * through the AssetStore and stores the result. ResUnLoad releases that shared cache. Names are
 * relative: the loaders for atlases, textures and prefabs add their own folder prefix, while a
 * skeleton path is used as given.
 */
#include <algorithm>

#include "core/rules/ResourceCache.h"
#include "core/ui/SoundManager.h"
#include "core/rules/ToolsUtil.h"
#include "engine/base/Log.h"
#include "engine/assets/AssetStore.h"
#include "engine/random/Random.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Layout.h"

namespace Veltric {

namespace {

engine::AssetStore& Assets() { return engine::App::Current().Service<engine::AssetStore>(); }

// Looks the sprite up once per key. found is false when the atlas itself is missing (nothing
// is remembered then, so a later install of the atlas is seen).
std::shared_ptr<engine::Sprite> LookUpSprite(const std::string& atlasName, const std::string& spriteName, bool& found) {
  auto& cache = ResourceCache::Get();
  // The separator keeps pairs apart: atlas ab with sprite c gives ab|c, and atlas a with sprite bc
  // gives a|bc.
  const std::string key = atlasName + "|" + spriteName;
  if (auto it = cache.spriteCach.find(key); it != cache.spriteCach.end()) {
    found = true;
    return it->second;
  }
  found = false;
  // The flag stops new loads only; the cache lookup above comes first.
  if (cache.released) return nullptr;
  auto atlas = Assets().LoadAtlas("Atlas/" + atlasName);
  if (!atlas) return nullptr;
  found = true;
  auto sprite = atlas->Find(spriteName);
  // A null result from Find is stored too, so a name the atlas lacks is not searched again, and
  // later calls report found with a null sprite.
  cache.spriteCach[key] = sprite;
  return sprite;
}

std::shared_ptr<const engine::SkeletonData> LoadSkeleton(const std::string& path) {
  auto& cache = ResourceCache::Get();
  if (auto it = cache.skeletons.find(path); it != cache.skeletons.end()) return it->second;
  if (cache.released) return nullptr;
  auto doc = Assets().LoadSkeleton(path);
  if (!doc) return nullptr;
  std::string error;
  auto parsed = engine::SkeletonData::FromJson(*doc, error);
  if (!parsed) {
    engine::Log::Error("skeleton ", path, ": ", error);
    // Nothing is cached on failure, so the next call loads, parses and logs again.
    return nullptr;
  }
  // Has to be set before the move below, since the shared data is const from then on.
  parsed->folder = path;  // the frame pictures lie beside skeleton.json
  auto data = std::make_shared<const engine::SkeletonData>(std::move(*parsed));
  cache.skeletons[path] = data;
  return data;
}

// Plays on the data the graphic holds.
void Play(engine::SkeletonGraphic& graphic, const std::string& aniName, bool isLoop) {
  graphic.Rebuild();
  graphic.timeScale = 1;
  graphic.SetAnimation(0, aniName, isLoop, 0.1f);
}

}  // namespace

void ToolsUtil::SetSprite(engine::Image* uiImage, const std::string& atlasName, const std::string& spriteName,
                          bool isNative) {
  if (!uiImage || spriteName.empty()) return;
  bool found = false;
  auto sprite = LookUpSprite(atlasName, spriteName, found);
  // With the atlas missing, the image keeps its present sprite. With only the sprite missing,
  // found is true and the image is given null.
  if (!found) return;
  uiImage->SetSprite(sprite);
  if (isNative && sprite) uiImage->SetNativeSize();
}

std::shared_ptr<engine::Sprite> ToolsUtil::SetSprite(const std::string& atlasName, const std::string& spiteName) {
  if (spiteName.empty()) return nullptr;
  bool found = false;
  // found is dropped, so the caller cannot tell a missing atlas from a missing sprite: both give
  // null.
  return LookUpSprite(atlasName, spiteName, found);
}

void ToolsUtil::SetTexture(engine::RawImage* uiImage, const std::string& spriteName, bool isNative) {
  if (!uiImage || spriteName.empty()) return;
  auto& cache = ResourceCache::Get();
  std::shared_ptr<engine::Texture> texture;
  if (auto it = cache.texture2DCach.find(spriteName); it != cache.texture2DCach.end()) {
    texture = it->second;
  } else {
    if (cache.released) return;
    texture = Assets().LoadTexture("MainBg/" + spriteName);
    // A failed load leaves the image untouched and is not cached, so a later call tries again.
    if (!texture) return;
    cache.texture2DCach[spriteName] = texture;
  }
  uiImage->texture = texture;
  if (isNative) uiImage->SetNativeSize();
}

void ToolsUtil::PlaySpineAnim(engine::GameObject* go, const std::string& aniName, bool isLoop) {
  // This overload needs a graphic that already holds skeleton data; the one below loads the data
  // by name first.
  auto* graphic = go ? go->GetComponent<engine::SkeletonGraphic>() : nullptr;
  if (!graphic || !graphic->skeletonData()) {
    engine::Log::Error("no find Spine");
    return;
  }
  Play(*graphic, aniName, isLoop);
}

void ToolsUtil::PlaySpineAnim(engine::GameObject* go, const std::string& spineName, const std::string& aniName,
                              bool isLoop) {
  auto* graphic = go ? go->GetComponent<engine::SkeletonGraphic>() : nullptr;
  // data is null both when the graphic is missing and when loading fails, so the single test below
  // covers both and graphic is valid after it.
  auto data = graphic ? LoadSkeleton(spineName) : nullptr;
  if (!data) {
    engine::Log::Error("no find Spine");
    return;
  }
  graphic->SetSkeletonData(std::move(data));
  Play(*graphic, aniName, isLoop);
}

engine::GameObject* ToolsUtil::LoadGameObject(const std::string& name) {
  auto& cache = ResourceCache::Get();
  // An entry whose object handle has become null is treated as missing, and the template is built
  // again.
  if (auto it = cache.templates.find(name); it != cache.templates.end() && it->second) return it->second.get();
  if (cache.released) return nullptr;
  auto tree = Assets().LoadJson("Prefab/" + name);
  if (!tree) return nullptr;
  auto& app = engine::App::Current();
  engine::GameObject* go = engine::Layout::Instantiate(*tree, app.scene(), cache.TemplateHolder(), "Prefab/" + name);
  if (!go) return nullptr;
  go->SetName(name);
  // Later calls return this same object, not a new copy, so a change made to it is seen by
  // everyone who asks for the name.
  cache.templates[name] = go;
  return go;
}

void ToolsUtil::ResUnLoad() { ResourceCache::Get().Release(); }

std::vector<int> ToolsUtil::GetRandomSequence(int total, int count) {
  std::vector<int> work(std::max(total, 0));
  for (int i = 0; i < total; ++i) work[i] = i;
  // More picks than there are numbers is impossible, so count is cut to total; a negative total or
  // count gives an empty result.
  count = std::clamp(count, 0, std::max(total, 0));
  std::vector<int> out;
  out.reserve(count);
  for (int i = 0; i < count; ++i) {
    // Draws without repeats from the first total - i entries, which relies on Range leaving out
    // its upper bound. With total 5 and a first j of 1, out gets 1 and work[1] becomes 4, so the
    // next draw picks among 0, 4, 2, 3.
    int j = engine::Random::Range(0, total - i);
    out.push_back(work[j]);
    work[j] = work[total - i - 1];
  }
  return out;
}

bool ToolsUtil::IsContainEnglish(const std::string& str) {
  return std::any_of(str.begin(), str.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

bool ToolsUtil::IsContainNumber(const std::string& str) {
  for (size_t i = 0; i < str.size(); ++i) {
    if (str[i] >= '0' && str[i] <= '9') return true;
    // Full-width digits U+FF10..U+FF19 are EF BC 90..99 in UTF-8.
    if (i + 2 < str.size() && static_cast<unsigned char>(str[i]) == 0xEF && static_cast<unsigned char>(str[i + 1]) == 0xBC) {
      auto c = static_cast<unsigned char>(str[i + 2]);
      if (c >= 0x90 && c <= 0x99) return true;
    }
  }
  return false;
}

void ToolsUtil::AddEventTrigger(engine::GameObject* insObject, engine::EventTrigger::Type eventType,
                                engine::EventTrigger::Listener myFunction) {
  if (!insObject) return;
  auto* trigger = insObject->GetComponent<engine::EventTrigger>();
  // An existing trigger is reused, so several listeners can share one component.
  if (!trigger) trigger = insObject->AddComponent<engine::EventTrigger>();
  trigger->AddListener(eventType, std::move(myFunction));
}

void ToolsUtil::SetScaleByScreen(engine::GameObject* go) {
  if (!go) return;
  auto& s = go->transform().localScale;
  // Assigns fixed x and y factors and keeps z, so repeated calls do not add up.
  s = {1.3f, 1.3f, s.z};
}

void ToolsUtil::PlayClickSound(const std::string& soundName) {
  SoundManager::Instance().PlaySound("Sound/effct/" + soundName);
}

void ToolsUtil::PlayKilledSound(const std::string& soundName) {
  SoundManager::Instance().PlaySound("Sound/effct/" + soundName);
}

}  // namespace Veltric
