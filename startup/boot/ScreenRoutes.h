#pragma once

#include <functional>
#include <string>

#include "engine/app/App.h"

namespace Veltric {

// The screens the start-up road hands over to: the title screen, role creation and the hub.
// They are registered by the parts of the game that build them; until then the road logs and
// stops there.
class ScreenRoutes : public engine::AppService {
 public:
  explicit ScreenRoutes(engine::App&) {}
  static ScreenRoutes& Get() { return engine::App::Current().Service<ScreenRoutes>(); }

  std::function<void()> openTitle;       // PanelLogin
  std::function<void()> openRoleCreate;  // PanelRoleCreate
  std::function<void()> openLobby;       // PanelLobby

  void OpenTitle() { Open(openTitle, "the title screen"); }
  void OpenRoleCreate() { Open(openRoleCreate, "role creation"); }
  void OpenLobby() { Open(openLobby, "the hub"); }

 private:
  static void Open(const std::function<void()>& opener, const char* what);
};

}  // namespace Veltric
