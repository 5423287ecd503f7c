#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/app/App.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/skeleton/SkeletonData.h"

namespace Veltric {

// What ToolsUtil has loaded, kept for the life of the App (the process in the game): sprites by
// "atlas|name" (a blank entry remembers a sprite the atlas lacks), background textures by name,
// skeleton data by path, and object templates under a hidden, inactive holder.
class ResourceCache : public engine::AppService {
 public:
  explicit ResourceCache(engine::App& app) : app_(app) {}
  static ResourceCache& Get() { return engine::App::Current().Service<ResourceCache>(); }

  std::map<std::string, std::shared_ptr<engine::Sprite>> spriteCach;
  std::map<std::string, std::shared_ptr<engine::Texture>> texture2DCach;
  std::map<std::string, std::shared_ptr<const engine::SkeletonData>> skeletons;
  std::map<std::string, engine::Ref<engine::GameObject>> templates;
  // After ResUnLoad nothing more is loaded.
  bool released = false;

  // Parent of the templates; made on first use, never active.
  engine::GameObject* TemplateHolder();
  // Empties every cache and hands the assets back to the store.
  void Release();

 private:
  engine::App& app_;
  engine::Ref<engine::GameObject> holder_;
};

}  // namespace Veltric
