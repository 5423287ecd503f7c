/*
 * Fills the lobby slot of the shared screen routes with a function that opens the hub.
 */
#include "turnloop/hub/HubRoute.h"

#include "engine/base/Log.h"
#include "engine/ui/PanelManager.h"
#include "startup/boot/ScreenRoutes.h"
#include "turnloop/hub/PanelLobby.h"
#include "turnloop/hub/PanelLobbyData.h"

namespace Veltric {

void HubRoute::Register(engine::App& app) {
  ScreenRoutes& routes = app.Service<ScreenRoutes>();
  // The first registration wins, so calling this again changes nothing.
  if (routes.openLobby) return;
  routes.openLobby = [] {
    // The panel manager is looked up at each call, not at registration.
    auto opened = engine::App::Current().Service<engine::PanelManager>().Open<PanelLobby>(PanelLobbyData{},
                                                                                          engine::PanelManager::kCommon);
    if (!opened) engine::Log::Error("hub: cannot open: ", opened.status().message());
  };
}

}  // namespace Veltric
