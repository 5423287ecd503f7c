/*
 * Brings a fresh App to the point where the game can run. Prepare registers the layout components,
 * creates the services and fills the screen directory, while LoadTables separately reads the
 * configuration through the asset store. Keeping the two apart lets a caller have services without
 * tables.
 */
#include "core/GameSetup.h"

#include "academics/AcademicsComponents.h"
#include "academics/AcademicsScreens.h"
#include "academics/finalexam/FinalExamScreens.h"
#include "academics/selfstudy/SelfStudyScreens.h"
#include "academics/thesis/ThesisScreens.h"
#include "campus/bag/BagManager.h"
#include "campus/daily/DayTaskManager.h"
#include "campus/person/PersonScreens.h"
#include "campus/phone/PhoneScreens.h"
#include "campus/shops/ShopScreens.h"
#include "campus/summer/SummerScreens.h"
#include "core/rules/TimeUtilTool.h"
#include "core/state/GameManager.h"
#include "core/tables/TableLoader.h"
#include "core/ui/CoreComponents.h"
#include "core/ui/PopupQueue.h"
#include "core/ui/ScreenDirectory.h"
#include "engine/assets/AssetStore.h"
#include "startup/StartupScreens.h"
#include "turnloop/ending/EndingScreens.h"

namespace Veltric {

void GameSetup::Prepare(engine::App& app) {
  RegisterCoreComponents();
  RegisterAcademicsComponents();
  // Each one fetches what it depends on as it is created, so this is also their creation order.
  app.Service<GameManager>();
  // Asking the App for a service is what creates it; the returned references are not needed here.
  app.Service<TimeUtilTool>();
  app.Service<DayTaskManager>();
  app.Service<BagManager>();
  app.Service<PopupQueue>();
  RegisterScreens(app.Service<ScreenDirectory>());
}

// A screen can be opened through the directory only once its part has registered it, so a new part
// needs its call here.
void GameSetup::RegisterScreens(ScreenDirectory& screens) {
  RegisterStartupScreens(screens);
  RegisterAcademicsScreens(screens);
  RegisterFinalExamScreens(screens);
  RegisterSelfStudyScreens(screens);
  RegisterThesisScreens(screens);
  RegisterEndingScreens(screens);
  RegisterPersonScreens(screens);
  RegisterShopScreens(screens);
  RegisterPhoneScreens(screens);
  RegisterSummerScreens(screens);
}

engine::Status GameSetup::LoadTables(engine::App& app) {
  engine::AssetStore& assets = app.Service<engine::AssetStore>();
  // Adapts the store to the loader: a missing text becomes an empty optional, and a found one is
  // copied out of the shared string.
  return TableLoader::InItFile([&assets](const std::string& path) -> std::optional<std::string> {
    std::shared_ptr<const std::string> text = assets.LoadText(path);
    if (!text) return std::nullopt;
    return *text;
  });
}

}  // namespace Veltric
