#include "core/GameSetup.h"

#include "academics/AcademicsComponents.h"
#include "campus/bag/BagManager.h"
#include "campus/daily/DayTaskManager.h"
#include "core/rules/TimeUtilTool.h"
#include "core/state/GameManager.h"
#include "core/tables/TableLoader.h"
#include "core/ui/CoreComponents.h"
#include "core/ui/PopupQueue.h"
#include "engine/assets/AssetStore.h"

namespace Veltric {

void GameSetup::Prepare(engine::App& app) {
  RegisterCoreComponents();
  RegisterAcademicsComponents();
  // Each one fetches what it depends on as it is created, so this is also their creation order.
  app.Service<GameManager>();
  app.Service<TimeUtilTool>();
  app.Service<DayTaskManager>();
  app.Service<BagManager>();
  app.Service<PopupQueue>();
}

engine::Status GameSetup::LoadTables(engine::App& app) {
  engine::AssetStore& assets = app.Service<engine::AssetStore>();
  return TableLoader::InItFile([&assets](const std::string& path) -> std::optional<std::string> {
    std::shared_ptr<const std::string> text = assets.LoadText(path);
    if (!text) return std::nullopt;
    return *text;
  });
}

}  // namespace Veltric
