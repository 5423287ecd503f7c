#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/app/App.h"
#include "engine/base/Status.h"
#include "engine/ui/PanelManager.h"

namespace Veltric {

// Who opens which screen. The story service, the hub and the title screen ask for screens by
// layout path or by the system type of a story line; each part of the game registers the screens
// it owns at set-up, so those callers need not know every panel class.
class ScreenDirectory : public engine::AppService {
 public:
  using Opener = std::function<engine::Status()>;

  explicit ScreenDirectory(engine::App&) {}
  static ScreenDirectory& Get() { return engine::App::Current().Service<ScreenDirectory>(); }

  // A screen opened from a button or a menu, by its layout path.
  void SetScreen(std::string_view layoutPath, Opener opener);
  // The screen of a story line's system type (1 to 18).
  void SetSystemScreen(int systemType, Opener opener);

  bool HasScreen(std::string_view layoutPath) const;
  bool HasSystemScreen(int systemType) const;
  // NotFound when nobody registered the screen; otherwise what the opener returned.
  engine::Status OpenScreen(std::string_view layoutPath) const;
  engine::Status OpenSystemScreen(int systemType) const;

 private:
  std::map<std::string, Opener, std::less<>> screens_;
  std::map<int, Opener> systemScreens_;
};

// The usual opener: panel P with a copy of data, on the common layer unless told otherwise.
template <class P, class D>
ScreenDirectory::Opener OpenPanel(D data, const char* layer = engine::PanelManager::kCommon) {
  return [data = std::move(data), layer] {
    return engine::App::Current().Service<engine::PanelManager>().Open<P>(data, layer).status();
  };
}

}  // namespace Veltric
