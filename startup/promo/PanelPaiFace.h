#pragma once

#include <string>
#include <string_view>

#include "core/state/EventsStartup.h"
#include "engine/net/HttpResponse.h"
#include "engine/tasks/Coroutine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Selectable.h"

namespace Veltric {

struct PanelPaiFaceData {};

// The promotion pop-up of the title screen: asks the game server for its activities, shows the
// first one's banner and opens its link in the system browser.
class PanelPaiFace : public engine::Panel {
 public:
  // No layout constant in PanelConf: this is the panel manager's default for the class.
  static constexpr std::string_view kLayout = "Resources/UIPrefab/PanelPaiFace";
  static constexpr int kBannerWidth = 500;
  static constexpr int kBannerHeight = 700;

  const std::string& jumpUrl() const { return jump_url; }
  void OnEventActivitytCode(const EventActivitytCode& e);
  // The banner: the picture's lower-left 500 x 700 pixels, or the whole of a smaller picture.
  void ShowBanner(engine::ImageData picture);

 protected:
  void OnInit() override;
  void OnClose() override;

 private:
  engine::RawImage* SprImg = nullptr;
  engine::Button* BtnClose = nullptr;
  engine::Button* BtnSure = nullptr;
  std::string jump_url;
  bool registered_ = false;

  engine::Coroutine Download(std::string url);
  void OnClickSure();
};

}  // namespace Veltric
