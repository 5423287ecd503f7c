/*
 * Creates the template holder on demand and empties the caches in one pass; Release also clears
 * the holder reference, so a later TemplateHolder call would make a new one.
 */
#include "core/rules/ResourceCache.h"

#include "engine/assets/AssetStore.h"

namespace Veltric {

engine::GameObject* ResourceCache::TemplateHolder() {
  if (!holder_) {
    engine::GameObject* h = app_.scene().Create("PrefabTemplates");
    h->SetActive(false);
    holder_ = h;
  }
  return holder_.get();
}

void ResourceCache::Release() {
  spriteCach.clear();
  texture2DCach.clear();
  skeletons.clear();
  templates.clear();
  if (holder_) app_.scene().Destroy(holder_.get());
  holder_ = nullptr;
  app_.Service<engine::AssetStore>().ReleaseAll();
  released = true;
}

}  // namespace Veltric
